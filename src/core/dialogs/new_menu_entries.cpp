/*
 * Holds the state of the new entry dialog: either one text and page, or a grid of text and page
 * rows with one current row, and turns the state into the tree items that OK adds. After
 * construction the grid never changes its row count: removing a row appends a blank one at the
 * end, and adding a row first drops the blank last row. Items reads the same state that OkEnabled
 * checks, so it returns nothing while OK is not open.
 */
#include "core/dialogs/new_menu_entries.h"

#include <algorithm>
#include <utility>

#include "core/model/project_info.h"

namespace zindora {

namespace {

// A page counts only when it exists and has a non-empty name; both the grid rows and the
// single-entry OK check use this test.
bool Named(const TPageInfo* page) { return page && !page->Name.empty(); }

}  // namespace

// A text of only blanks counts as no text, so such a row is blank rather than half filled.
bool TNewMenuEntries::TRow::HasText() const { return !TrimMenuText(Text).empty(); }
bool TNewMenuEntries::TRow::HasPage() const { return Named(Page); }

TNewMenuEntries::TNewMenuEntries(std::vector<TPageInfo*> pages) : PageChoices(std::move(pages)) {
  // Null pages are dropped first, so the preselected page and the row count see only real pages;
  // for example 14 pages give 14 rows, and 3 pages give MinRowCount rows.
  std::erase(PageChoices, nullptr);
  if (!PageChoices.empty()) Page = PageChoices.front();
  GridRows.resize(static_cast<std::size_t>(std::max<int>(MinRowCount, static_cast<int>(PageChoices.size()))));
}

void TNewMenuEntries::SetRowText(const std::string& text) { GridRows[static_cast<std::size_t>(Current)].Text = text; }

void TNewMenuEntries::SetRowPage(TPageInfo* page) { GridRows[static_cast<std::size_t>(Current)].Page = page; }

int TNewMenuEntries::EnterRow(int row) {
  if (row < 0 || row >= RowCount() || row == Current) return Current;
  const TRow& current = GridRows[static_cast<std::size_t>(Current)];
  if (!current.Complete() && !current.Blank()) return Current;
  // The target must follow a complete row, and this check runs before a blank current row is
  // removed: with current row 2 blank, a move to row 3 is refused.
  if (row > 0 && !GridRows[static_cast<std::size_t>(row - 1)].Complete()) return Current;
  if (current.Blank()) {
    RemoveRow(Current);
    // The rows below the removed one moved up one.
    if (row > Current) --row;
  }
  Current = row;
  return Current;
}

void TNewMenuEntries::RemoveRow(int row) {
  // Erasing and then appending a blank row keeps the count fixed; Current is not moved, so it then
  // points at the row that was below.
  GridRows.erase(GridRows.begin() + row);
  GridRows.emplace_back();
}

bool TNewMenuEntries::CanAddRow() const {
  return GridRows.back().Blank() && GridRows[static_cast<std::size_t>(Current)].Complete();
}

bool TNewMenuEntries::AddRow() {
  if (!CanAddRow()) return false;
  GridRows.pop_back();
  // Dropping the blank last row first keeps the count. The former current row and the rows below
  // it shift down one, and Current now names the new row.
  GridRows.insert(GridRows.begin() + Current, TRow{"neuer Eintrag", nullptr});
  return true;
}

void TNewMenuEntries::DeleteRow() { RemoveRow(Current); }

void TNewMenuEntries::DeleteAll() {
  for (TRow& row : GridRows) row = TRow();
  Current = 0;
}

bool TNewMenuEntries::RowUp() {
  if (Current == 0) return false;
  std::swap(GridRows[static_cast<std::size_t>(Current)], GridRows[static_cast<std::size_t>(Current - 1)]);
  --Current;
  return true;
}

bool TNewMenuEntries::RowDown() {
  if (Current + 1 >= RowCount()) return false;
  std::swap(GridRows[static_cast<std::size_t>(Current)], GridRows[static_cast<std::size_t>(Current + 1)]);
  ++Current;
  return true;
}

bool TNewMenuEntries::OkEnabled() const {
  if (!Several) return !TrimMenuText(Text).empty() && Named(Page);
  const TRow& current = GridRows[static_cast<std::size_t>(Current)];
  return current.Complete() || current.Blank();
}

std::vector<TTreeItem> TNewMenuEntries::Items() const {
  std::vector<TTreeItem> items;
  if (!OkEnabled()) return items;
  if (!Several) {
    items.push_back({TrimMenuText(Text), Page});
    return items;
  }
  // The rules leave no row half filled but the current one, which OK requires complete or blank.
  for (const TRow& row : GridRows)
    if (row.Complete()) items.push_back({TrimMenuText(row.Text), row.Page});
  return items;
}

}  // namespace zindora

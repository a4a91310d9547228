#include "core/dialogs/new_menu_entries.h"

#include <algorithm>
#include <utility>

#include "core/model/project_info.h"

namespace zindora {

namespace {

bool Named(const TPageInfo* page) { return page && !page->Name.empty(); }

}  // namespace

bool TNewMenuEntries::TRow::HasText() const { return !TrimMenuText(Text).empty(); }
bool TNewMenuEntries::TRow::HasPage() const { return Named(Page); }

TNewMenuEntries::TNewMenuEntries(std::vector<TPageInfo*> pages) : FPages(std::move(pages)) {
  std::erase(FPages, nullptr);
  if (!FPages.empty()) Page = FPages.front();
  FRows.resize(static_cast<std::size_t>(std::max<int>(MinRowCount, static_cast<int>(FPages.size()))));
}

void TNewMenuEntries::SetRowText(const std::string& text) { FRows[static_cast<std::size_t>(FCurrent)].Text = text; }

void TNewMenuEntries::SetRowPage(TPageInfo* page) { FRows[static_cast<std::size_t>(FCurrent)].Page = page; }

int TNewMenuEntries::EnterRow(int row) {
  if (row < 0 || row >= RowCount() || row == FCurrent) return FCurrent;
  const TRow& current = FRows[static_cast<std::size_t>(FCurrent)];
  if (!current.Complete() && !current.Blank()) return FCurrent;
  if (row > 0 && !FRows[static_cast<std::size_t>(row - 1)].Complete()) return FCurrent;
  if (current.Blank()) {
    RemoveRow(FCurrent);
    // The rows below the removed one moved up one.
    if (row > FCurrent) --row;
  }
  FCurrent = row;
  return FCurrent;
}

void TNewMenuEntries::RemoveRow(int row) {
  FRows.erase(FRows.begin() + row);
  FRows.emplace_back();
}

bool TNewMenuEntries::CanAddRow() const {
  return FRows.back().Blank() && FRows[static_cast<std::size_t>(FCurrent)].Complete();
}

bool TNewMenuEntries::AddRow() {
  if (!CanAddRow()) return false;
  FRows.pop_back();
  FRows.insert(FRows.begin() + FCurrent, TRow{"neuer Eintrag", nullptr});
  return true;
}

void TNewMenuEntries::DeleteRow() { RemoveRow(FCurrent); }

void TNewMenuEntries::DeleteAll() {
  for (TRow& row : FRows) row = TRow();
  FCurrent = 0;
}

bool TNewMenuEntries::RowUp() {
  if (FCurrent == 0) return false;
  std::swap(FRows[static_cast<std::size_t>(FCurrent)], FRows[static_cast<std::size_t>(FCurrent - 1)]);
  --FCurrent;
  return true;
}

bool TNewMenuEntries::RowDown() {
  if (FCurrent + 1 >= RowCount()) return false;
  std::swap(FRows[static_cast<std::size_t>(FCurrent)], FRows[static_cast<std::size_t>(FCurrent + 1)]);
  ++FCurrent;
  return true;
}

bool TNewMenuEntries::OkEnabled() const {
  if (!Several) return !TrimMenuText(Text).empty() && Named(Page);
  const TRow& current = FRows[static_cast<std::size_t>(FCurrent)];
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
  for (const TRow& row : FRows)
    if (row.Complete()) items.push_back({TrimMenuText(row.Text), row.Page});
  return items;
}

}  // namespace zindora

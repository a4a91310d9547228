#pragma once
#include <string>
#include <vector>

#include "core/components/menu_tree.h"

namespace zindora {

class TPageInfo;

// What the new entry dialog ("Neueintrag") decides: one entry from a text and a page, or several
// from the rows of a grid of menu texts and pages, with the grid's rules for entering, leaving,
// adding, deleting and exchanging rows, and when OK is open.
class TNewMenuEntries {
public:
  // The grid has at least this many data rows (one for each page when there are more pages).
  static constexpr int MinRowCount = 10;

  // The dialog as it is shown: the project's pages to choose from, the first one chosen, the
  // text empty, an empty grid whose first row is current.
  explicit TNewMenuEntries(std::vector<TPageInfo*> pages);

  const std::vector<TPageInfo*>& Pages() const { return PageChoices; }

  // "Mehrere Einträge hinzufügen" rather than "Ein Eintrag hinzufügen".
  bool Several = false;
  // The single entry: "Menütext" and the page chosen in "Seite" (none: none chosen).
  std::string Text;
  TPageInfo* Page = nullptr;

  struct TRow {
    std::string Text;
    TPageInfo* Page = nullptr;
    bool HasText() const;
    bool HasPage() const;
    bool Complete() const { return HasText() && HasPage(); }
    bool Blank() const { return !HasText() && !HasPage(); }
  };
  const std::vector<TRow>& Rows() const { return GridRows; }
  int RowCount() const { return static_cast<int>(GridRows.size()); }
  int CurrentRow() const { return Current; }
  // The cells of the current row as the user fills them.
  void SetRowText(const std::string& text);
  void SetRowPage(TPageInfo* page);

  // The user goes to `row`: a row can be entered only when it is the first one or the row above
  // is complete, and a row with only one of its cells filled cannot be left. An empty row that
  // is left is removed (the rows below move up, the last row becomes empty). Returns the row
  // current afterwards.
  int EnterRow(int row);

  // "+": only when the last row is empty and the current row is complete: the rows from the
  // current one down move down one and the current row becomes "neuer Eintrag" with no page.
  bool CanAddRow() const;
  bool AddRow();
  // "-": the current row goes; the rows below move up, the last row becomes empty.
  void DeleteRow();
  // "Alles löschen": every row empty; the first row is current.
  void DeleteAll();
  // The arrows: the current row changes place with the row above or below, and stays current.
  bool RowUp();
  bool RowDown();

  // Whether OK is open: with one entry, a text that is not blank and a page with a name; with
  // several, the current row complete or blank.
  bool OkEnabled() const;
  // The entries OK adds: the single entry (its text trimmed), or one for each filled row, in
  // order (texts trimmed). Nothing while OK is not open.
  std::vector<TTreeItem> Items() const;

private:
  void RemoveRow(int row);

  std::vector<TPageInfo*> PageChoices;
  std::vector<TRow> GridRows;
  int Current = 0;
};

}  // namespace zindora

#pragma once
#include <QTabWidget>
#include <optional>
#include <vector>

#include "core/model/web_object_type.h"

class QAction;
class QActionGroup;
class QToolBar;

namespace zindora {

class TUiPort;

// The main window's component palette: five tabs, each with a tool bar of buttons whose hint
// is their caption. Clicking a button chooses its kind for the whole program (NewObjectKind)
// and releases every other button on every tab; the kind stays chosen, so several components
// of one kind can be drawn in a row. At start-up the picture button is pressed, but no kind is
// chosen until a button is clicked.
class TComponentPalette : public QTabWidget {
  Q_OBJECT
 public:
  // `ui` shows the notice of the old text area.
  explicit TComponentPalette(TUiPort& ui, QWidget* parent = nullptr);

  // The kind new components are drawn as; none until a button with a kind was clicked.
  std::optional<TWebObjectType> NewObjectKind() const { return ChosenKind; }

  // The button with that hint on that tab, in the order of the palette's button table; none
  // when there is no such button.
  QAction* Button(const QString& tab, const QString& hint) const;
  // The tool bar of a tab.
  QToolBar* ToolBar(int tab) const { return ToolBars.at(static_cast<std::size_t>(tab)); }

  // The first shown button that chooses `kind`; none when no shown button chooses it.
  QAction* ButtonOf(TWebObjectType kind) const;

 signals:
  void NewObjectKindChanged();

 private:
  void ButtonClicked(std::size_t index);

  TUiPort& Ui;
  std::vector<QToolBar*> ToolBars;
  std::vector<QAction*> Buttons;  // by the index of the palette's button table
  QActionGroup* Group = nullptr;
  std::optional<TWebObjectType> ChosenKind;
};

}  // namespace zindora

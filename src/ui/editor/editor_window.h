#pragma once
#include <QWidget>
#include <map>

#include "core/model/model_observer.h"
#include "ui/design_surface/surface_host.h"

class QMenu;
class QStackedWidget;
class QToolButton;

namespace zindora {

class TChangeAdapter;
class TPageTabBar;
class TComponentPalette;
class TDesignSurface;
class TEditorWorkspace;
class TSession;
class TRichEditorBars;
class TTextFormatBar;

// The editor window: one tab per open page or template (templates first), each carrying the
// window's design surface, the close button on the active tab and the component menu. It
// follows the model's change events and hands them to the surfaces; every change a surface
// makes reaches the model as one edit of the session.
//
// Delete, Ctrl+C, Ctrl+V and Ctrl+X act on the selected component while the editor has the
// focus, except for the kinds that take the keys themselves (text areas, tables, input fields,
// text-entry areas and the three menus).
class TfmEditor : public QWidget, public TSurfaceHost {
  Q_OBJECT
 public:
  TfmEditor(TSession& session, TComponentPalette& palette, TChangeAdapter& changes, QWidget* parent = nullptr);
  ~TfmEditor() override;

  // Shows the workspace's tabs and their surfaces: a surface is made for every new tab and
  // dropped with its tab.
  void ShowTabs(const TEditorWorkspace& workspace);
  TDesignSurface* Surface(const TWHTMLWindow* window) const;
  TDesignSurface* ActiveSurface() const;
  // Leaves the text area open for typing, if any: its text is committed first. Every command,
  // a change of tab and closing the program do this, so that no typed text is left behind.
  void LeaveTextArea();

  // The formatting tool bar of the old text area and the second row with the new text area's
  // three tool bars, above the tabs; each shown while an area of its kind is open.
  TTextFormatBar* tbTextFormat = nullptr;
  TRichEditorBars* tbTextFormat2 = nullptr;
  TPageTabBar* pcWebPages = nullptr;
  QStackedWidget* Pages = nullptr;
  QToolButton* bbPageClose = nullptr;
  QMenu* ComponentPopup = nullptr;
  QAction* miCutComponent = nullptr;
  QAction* miCopyComponent = nullptr;
  QAction* miPasteComponent = nullptr;
  QAction* miDeleteComponent = nullptr;

  // Follows one change of the model.
  void Changed(const TChange& change);

  // TSurfaceHost
  std::optional<TWebObjectType> NewObjectKind() const override;
  void CommitInspectorRow() override;
  void ShowRows(TWObject& object) override;
  void ShowTrackedBounds(TWObject& object, const TDesignRect& bounds) override;
  TWObject* CreateComponent(TWHTMLWindow& window, TWebObjectType kind, TWObject* container,
                            const TDesignRect& rect) override;
  void MoveComponent(TWObject& component, int left, int top) override;
  void ResizeComponent(TWObject& component, const TDesignRect& rect) override;
  void CommitRichText(TWObject& area, const std::string& content) override;
  void TextAreaOpened(TInPlaceTextEditor& editor) override;
  void ChooseDataEntry(TWObject& view, int index) override;
  void ShowComponentMenu(const QPoint& globalPos) override;

 signals:
  // The user chose another tab (index), or pressed the close button.
  void TabChosen(int index);
  void CloseRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Places the close button on the active tab; hidden without tabs.
  void SetCloseButton();
  void CreateComponentMenu();
  // Whether the component commands have a page to act on.
  bool HasPage() const;

  TSession& Session;
  TComponentPalette& Palette;
  std::map<const TWHTMLWindow*, TDesignSurface*> SurfaceMap;
  int TemplateTabs = 0;  // template tabs come first
  bool Showing = false;
};

}  // namespace zindora

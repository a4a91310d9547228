/*
 * Hosts the page tabs and a stack of design surfaces, one for each open window, and serves as
 * those surfaces' host. Their requests to create, move or resize components, choose data entries
 * or commit rich text go to the session; inspector updates go to the session's inspector. ShowTabs
 * brings the captions, the surface map and the stacked pages in line with the workspace, with
 * Showing set so the tab bar's own signals are not taken as the user's choice. Model changes come
 * through the change adapter and reach every surface.
 */
#include "ui/editor/editor_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/commands/editor_workspace.h"
#include "core/commands/session.h"
#include "core/design/kind_groups.h"
#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "core/ports/metrics_port.h"
#include "ui/change_adapter.h"
#include "ui/design_surface/design_surface.h"
#include "ui/editor/coloured_tab_bar.h"
#include "ui/editor/page_tab_bar.h"
#include "ui/palette/component_palette.h"
#include "ui/richtext/rich_editor.h"
#include "ui/richtext/rich_editor_bars.h"
#include "ui/richtext/text_format_bar.h"

namespace zindora {

namespace {

// Converts UTF-8 with the string's explicit length.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TComponentRect ToComponentRect(const TDesignRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

}  // namespace

TfmEditor::TfmEditor(TSession& session, TComponentPalette& palette, TChangeAdapter& changes, QWidget* parent)
    : QWidget(parent), Session(session), Palette(palette) {
  setObjectName(QStringLiteral("fmEditor"));
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tbTextFormat = new TTextFormatBar(this);
  tbTextFormat2 = new TRichEditorBars(this);
  // Without project metrics, every font counts as not installed; both format bars share this
  // check.
  const auto isFontInstalled = [this](const std::string& name) {
    TMetrics* metrics = Session.PrjInfo().Metrics;
    return metrics && metrics->IsFontInstalled(name);
  };
  tbTextFormat->IsFontInstalled = isFontInstalled;
  tbTextFormat2->tbFormat->IsFontInstalled = isFontInstalled;
  layout->addWidget(tbTextFormat);
  layout->addWidget(tbTextFormat2);
  // TemplateTabs is read when the tabs are painted, so with two templates tabs 0 and 1 are green;
  // ShowTabs keeps the count current.
  pcWebPages = new TPageTabBar([this](int index) { return index < TemplateTabs ? TemplateTabColour : QColor(); },
                               this);
  pcWebPages->setObjectName(QStringLiteral("pcWebPages"));
  layout->addWidget(pcWebPages);
  Pages = new QStackedWidget(this);
  Pages->setObjectName(QStringLiteral("Pages"));
  layout->addWidget(Pages, 1);

  // As a child of the tab bar, the button is placed in the bar's coordinates, the same ones
  // tabRect uses.
  bbPageClose = new QToolButton(pcWebPages);
  bbPageClose->setObjectName(QStringLiteral("bbPageClose"));
  bbPageClose->setFixedSize(13, 13);
  bbPageClose->setText(QStringLiteral("×"));
  bbPageClose->setAutoRaise(true);
  bbPageClose->hide();
  connect(bbPageClose, &QToolButton::clicked, this, &TfmEditor::CloseRequested);

  connect(pcWebPages, &TPageTabBar::currentChanged, this, [this](int index) {
    // Index changes made by ShowTabs itself are not reported as a choice.
    if (Showing) return;
    // Finishing the open text area before TabChosen commits typed text to the page being left.
    LeaveTextArea();
    emit TabChosen(index);
  });
  // A relayout may move the active tab to another line, so the close button follows it.
  connect(pcWebPages, &TPageTabBar::LinesChanged, this, &TfmEditor::SetCloseButton);
  CreateComponentMenu();
  connect(&changes, &TChangeAdapter::ModelChanged, this, &TfmEditor::Changed);
}

TfmEditor::~TfmEditor() {
  // The surfaces let go of the components' controls before the model frees them.
  for (auto& [window, surface] : SurfaceMap) delete surface;
  SurfaceMap.clear();
}

void TfmEditor::CreateComponentMenu() {
  ComponentPopup = new QMenu(this);
  ComponentPopup->setObjectName(QStringLiteral("ComponentPopup"));
  // Each action checks HasPage when it runs, not only when the menu opens.
  const auto entry = [this](const char* name, const char* caption, auto run) {
    QAction* action = ComponentPopup->addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, run] {
      if (HasPage()) run();
    });
    return action;
  };
  miCutComponent = entry("miCutComponent", "Ausschneiden", [this] { Session.Cut(); });
  miCopyComponent = entry("miCopyComponent", "Kopieren", [this] { Session.Copy(); });
  miPasteComponent = entry("miPasteComponent", "Einfügen", [this] { Session.Paste(); });
  miDeleteComponent = entry("miDeleteComponent", "Löschen", [this] { Session.Delete(); });
  // An entry the menu has always carried without effect.
  QAction* closePage = ComponentPopup->addAction(QStringLiteral("Seite schliessen"));
  closePage->setObjectName(QStringLiteral("Seiteschliessen1"));
  // It is hidden, so it is never offered.
  closePage->setVisible(false);
  // Enabling is worked out each time the menu opens: cut, copy and delete need a selected
  // component, paste only an active page.
  connect(ComponentPopup, &QMenu::aboutToShow, this, [this] {
    const bool selected = Session.SelectedComponent() != nullptr;
    miCutComponent->setEnabled(selected);
    miCopyComponent->setEnabled(selected);
    miPasteComponent->setEnabled(HasPage());
    miDeleteComponent->setEnabled(selected);
  });
}

bool TfmEditor::HasPage() const { return Session.PrjInfo().ActPageObject != nullptr; }

// The component commands' keys reach a selected kind that takes the keys itself as keys.
bool TfmEditor::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool componentKey = key->matches(QKeySequence::Delete) || key->matches(QKeySequence::Copy) ||
                              key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
                              key->key() == Qt::Key_Delete;
    const TWObject* selected = Session.SelectedComponent();
    // Accepting the override keeps the shortcut from firing and delivers the key as an ordinary
    // key press. Without a selection, or for other kinds, the component shortcuts fire as usual.
    if (componentKey && selected && TakesKeys(selected->WOType)) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void TfmEditor::ShowTabs(const TEditorWorkspace& workspace) {
  Showing = true;
  // The count is rebuilt on every call; templates come first, so it is also the index of the first
  // page tab.
  TemplateTabs = 0;
  for (int i = 0; i < workspace.TabCount(); ++i)
    if (workspace.Tab(i)->WOType == wotTemplate) ++TemplateTabs;
  while (pcWebPages->count() > workspace.TabCount()) pcWebPages->removeTab(pcWebPages->count() - 1);
  for (int i = 0; i < workspace.TabCount(); ++i) {
    // The caption leaves room for the close button.
    const QString caption = Q(workspace.Tab(i)->WName) + QStringLiteral("     ");
    if (i < pcWebPages->count()) pcWebPages->setTabText(i, caption);
    else pcWebPages->addTab(caption);
  }
  // Surfaces of windows that lost their tab go; every tab gets one.
  for (auto it = SurfaceMap.begin(); it != SurfaceMap.end();) {
    // A negative index means the window has no tab any more.
    if (workspace.IndexOfTab(it->first) < 0) {
      delete it->second;
      it = SurfaceMap.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = 0; i < workspace.TabCount(); ++i) {
    TWHTMLWindow* window = workspace.Tab(i);
    // Existing surfaces are kept as they are; only windows without one get a new surface.
    if (SurfaceMap.count(window)) continue;
    auto* surface = new TDesignSurface(*window, *this, Q(Session.PrjInfo().FileDir), Pages);
    surface->setObjectName(QStringLiteral("ScrollBox") + Q(window->WName));
    Pages->addWidget(surface);
    SurfaceMap[window] = surface;
  }
  // With no active tab, the current index and page are left as they stand.
  if (workspace.ActiveTab() >= 0) {
    pcWebPages->setCurrentIndex(workspace.ActiveTab());
    if (TDesignSurface* surface = Surface(workspace.ActiveWindow())) {
      Pages->setCurrentWidget(surface);
      surface->CancelGesture();
      surface->PaintFrame();
    }
  }
  // Cleared only after the index is set, so the currentChanged emitted above is ignored.
  Showing = false;
  pcWebPages->update();
  SetCloseButton();
}

TDesignSurface* TfmEditor::Surface(const TWHTMLWindow* window) const {
  const auto it = SurfaceMap.find(window);
  return it == SurfaceMap.end() ? nullptr : it->second;
}

// Null when the stack is empty or its current page is not a surface.
TDesignSurface* TfmEditor::ActiveSurface() const { return qobject_cast<TDesignSurface*>(Pages->currentWidget()); }

void TfmEditor::SetCloseButton() {
  const int index = pcWebPages->currentIndex();
  if (pcWebPages->count() == 0 || index < 0) {
    bbPageClose->hide();
    return;
  }
  const QRect tab = pcWebPages->tabRect(index);
  // The 13-pixel button sits 14 pixels left of the tab's right edge: with the edge at x 100 it
  // covers 86 to 98, over the padding spaces of the caption.
  bbPageClose->move(tab.right() - 14, tab.top() + 2);
  bbPageClose->show();
  // Raised so the button stays above the bar.
  bbPageClose->raise();
}

void TfmEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SetCloseButton();
}

void TfmEditor::Changed(const TChange& change) {
  // Every surface gets every change, not only the visible one.
  for (auto& [window, surface] : SurfaceMap) surface->Changed(change);
}

std::optional<TWebObjectType> TfmEditor::NewObjectKind() const { return Palette.NewObjectKind(); }

void TfmEditor::CommitInspectorRow() {
  TObjectInspector& inspector = Session.Inspector();
  // The pending row is committed unless the inspected object is a combo box; either way the
  // current line returns to the first.
  if (inspector.Object() && inspector.Object()->WOType != wotComboBox) inspector.Commit();
  inspector.SetCurrentLine(0);
}

void TfmEditor::ShowRows(TWObject& object) { Session.Inspector().Fill(object); }

void TfmEditor::ShowTrackedBounds(TWObject& object, const TDesignRect& bounds) {
  TObjectInspector& inspector = Session.Inspector();
  // Bounds shown during a drag reach the inspector only while it shows this component.
  if (inspector.Object() != &object) return;
  inspector.SetObjectsinspectorValueByItem(oiiTop, std::to_string(bounds.Top));
  inspector.SetObjectsinspectorValueByItem(oiiLeft, std::to_string(bounds.Left));
  inspector.SetObjectsinspectorValueByItem(oiiWidth, std::to_string(bounds.Width));
  inspector.SetObjectsinspectorValueByItem(oiiHeight, std::to_string(bounds.Height));
}

TWObject* TfmEditor::CreateComponent(TWHTMLWindow& window, TWebObjectType kind, TWObject* container,
                                     const TDesignRect& rect) {
  // Creation is a single session edit; if Apply fails, no component is returned.
  if (!Session.Apply(std::make_unique<TCreateEdit>(window, kind, container, ToComponentRect(rect)))) return nullptr;
  // The new component is the window's current object.
  return window.ActPageComponent != &window ? window.ActPageComponent : nullptr;
}

void TfmEditor::MoveComponent(TWObject& component, int left, int top) {
  Session.Apply(std::make_unique<TMoveEdit>(component, left, top));
}

void TfmEditor::ResizeComponent(TWObject& component, const TDesignRect& rect) {
  Session.Apply(std::make_unique<TResizeEdit>(component, ToComponentRect(rect)));
}

void TfmEditor::CommitRichText(TWObject& area, const std::string& content) { Session.CommitRichText(area, content); }

void TfmEditor::ChooseDataEntry(TWObject& view, int index) {
  Session.Apply(std::make_unique<TDataChoiceEdit>(view, index));
}

void TfmEditor::LeaveTextArea() {
  // Open editors on all surfaces are finished, not only on the active one.
  for (const auto& [window, surface] : SurfaceMap)
    if (TInPlaceTextEditor* editor = surface->OpenEditor()) editor->Finish();
}

void TfmEditor::TextAreaOpened(TInPlaceTextEditor& editor) {
  // A rich editor is attached to the second row of bars, any other editor to the first. When the
  // editor is left, its bar is detached, and the connection's context object is that bar.
  if (auto* rich = qobject_cast<TRichEditor*>(&editor)) {
    tbTextFormat2->Attach(rich);
    connect(&editor, &TInPlaceTextEditor::Left, tbTextFormat2, [this] { tbTextFormat2->Attach(nullptr); });
  } else {
    tbTextFormat->Attach(&editor);
    connect(&editor, &TInPlaceTextEditor::Left, tbTextFormat, [this] { tbTextFormat->Attach(nullptr); });
  }
}

// popup returns at once, without waiting for a choice.
void TfmEditor::ShowComponentMenu(const QPoint& globalPos) { ComponentPopup->popup(globalPos); }

}  // namespace zindora

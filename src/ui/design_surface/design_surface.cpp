#include "ui/design_surface/design_surface.h"

#include <QApplication>

#include <QMouseEvent>
#include <QScrollBar>
#include <QRubberBand>
#include <algorithm>
#include <unordered_set>

#include "core/design/component_bounds.h"
#include "core/design/frame_geometry.h"
#include "core/design/kind_groups.h"
#include "core/design/surface_selection.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "ui/design_surface/banded_scroll_style.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_look.h"
#include "ui/design_surface/page_desktop.h"
#include "ui/design_surface/selection_frame.h"
#include "ui/design_surface/surface_host.h"
#include "ui/richtext/text_area_editor.h"

namespace zindora {

namespace {

TDesignPoint ToPoint(const QPoint& p) { return {p.x(), p.y()}; }
QRect ToQRect(const TDesignRect& r) { return QRect(r.Left, r.Top, std::max(r.Width, 0), std::max(r.Height, 0)); }
TDesignRect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The bounds of a component that has a control; none for kinds without one: their parent
// draws them, or they have no look at all.
std::optional<TDesignRect> ControlBounds(const TWObject& object) {
  if (object.WOType == wotComboBox) return std::nullopt;
  return ComponentBounds(object);
}

bool HasControl(const TWObject& object) { return ControlBounds(object).has_value(); }

}  // namespace

TDesignSurface::TDesignSurface(TWHTMLWindow& window, TSurfaceHost& host, QString projectDir, QWidget* parent)
    : QScrollArea(parent), EditedWindow(window), Host(host), ProjectFolder(std::move(projectDir)) {
  setObjectName(QStringLiteral("ScrollBox"));
  setWidgetResizable(false);
  if (QStyle* bars = TBandedScrollStyle::Make(this)) {
    // Filled with their background before they are drawn, as the band drawing asks; the area
    // behind them shows that colour already.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
      bar->setStyle(bars);
      bar->setAutoFillBackground(true);
    }
  }
  PageArea = new TPageDesktop(*this, nullptr);
  setWidget(PageArea);
  SelectionFrame = new TSelectionFrame(*this, PageArea);
  BandWidget = new QRubberBand(QRubberBand::Rectangle, PageArea);
  BandWidget->setObjectName(QStringLiteral("RubberBand"));
  FitDesktop();
  // Not shown yet, it does not know its size: the controls near the view come with the resize
  // Qt sends before it is first shown (a selected component gets its control now).
  PaintFrame();
  // Components scrolled into view get their controls then.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Build(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Build(); });
}

TDesignSurface::~TDesignSurface() {
  for (auto& [object, control] : Controls) const_cast<TWObject*>(object)->VisComp = nullptr;
}

QRect TDesignSurface::LiveArea() const {
  const QRect shown(-PageArea->x(), -PageArea->y(), viewport()->width(), viewport()->height());
  return shown.adjusted(-shown.width() / 8, -shown.height() / 8, shown.width() / 8, shown.height() / 8);
}

void TDesignSurface::Build(const TWObject* needed) {
  // Only components on the page area around what the viewport shows get controls (a form with
  // all it holds), so that a large page opens as fast as a small one; the others get theirs
  // when they are scrolled near, or when they are needed (selected, opened for typing).
  const QRect live = LiveArea();
  // Scrolled or resized within what was looked at, with the model as it was: nothing is new.
  if (!needed && Covered && Covered->contains(live)) return;
  const TWObject* neededTop = needed;
  while (neededTop && neededTop->Parent && neededTop->Parent != &EditedWindow) neededTop = neededTop->Parent;
  const auto& list = EditedWindow.PageComponents;
  // A form's control must exist before its children's: a component listed before its form is
  // taken in another round, once the form has its control.
  std::vector<TDesignControl*> made;
  bool rounds = false;
  for (bool again = true; again;) {
    // The containers of the components passed over for want of their container's control: one
    // that gets its control in this round has them made in the next.
    std::vector<const TWObject*> waitedFor;
    for (const auto& component : list) {
      // A slot is empty while a component is being taken out of the list.
      if (!component || Controls.count(component.get())) continue;
      const bool topLevel = !component->Parent || component->Parent == &EditedWindow;
      if (!topLevel && !ControlOf(component->Parent)) {
        if (waitedFor.empty() || waitedFor.back() != component->Parent) waitedFor.push_back(component->Parent);
        continue;
      }
      const auto bounds = ControlBounds(*component);
      if (!bounds) continue;
      if (topLevel && component.get() != neededTop && !live.intersects(ToQRect(*bounds).adjusted(0, 0, 1, 1))) continue;
      made.push_back(AddControl(*component));
    }
    again = std::any_of(waitedFor.begin(), waitedFor.end(),
                        [this](const TWObject* container) { return ControlOf(container) != nullptr; });
    rounds = rounds || again;
  }
  Covered = live;
  if (made.empty()) return;
  Stack(made, rounds);
}

void TDesignSurface::Stack(const std::vector<TDesignControl*>& made, bool rounds) {
  // The stacking order is the order of the window's components: a new control goes below the
  // control of the next component in the same container, on top when there is none. Controls
  // made in one round in the list's order already lie so among themselves, each on top when
  // made; only those below an older control, or below one that was moved, are moved. When
  // every control was made now, in one round, all of them lie so.
  if (rounds || made.size() != Controls.size()) PlaceInOrder(made, rounds);
  for (TDesignControl* control : made) {
    if (SelectionFrame->parentWidget() == control->parentWidget()) {
      SelectionFrame->raise();
      break;
    }
  }
}

void TDesignSurface::PlaceInOrder(const std::vector<TDesignControl*>& made, bool rounds) {
  const std::unordered_set<const TDesignControl*> fresh(made.begin(), made.end());
  struct TAbove {
    TDesignControl* Next = nullptr;  // the control of the nearest later component
    bool PlaceBelow = false;         // it is older or was moved: the one before goes explicitly below it
  };
  std::unordered_map<const QWidget*, TAbove> above;  // by container
  const auto& list = EditedWindow.PageComponents;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    TDesignControl* control = *it ? ControlOf(it->get()) : nullptr;
    if (!control) continue;
    TAbove& a = above[control->parentWidget()];
    const bool isNew = fresh.count(control) > 0;
    const bool place = isNew && (rounds || (a.Next && a.PlaceBelow));
    if (place) {
      if (a.Next) control->stackUnder(a.Next);
      else control->raise();
    }
    a = {control, !isNew || place};
  }
}

QWidget* TDesignSurface::ContainerWidget(const TWObject* container) const {
  if (!container || container == &EditedWindow) return PageArea;
  return ControlOf(container);
}

TDesignControl* TDesignSurface::ControlOf(const TWObject* object) const {
  const auto it = Controls.find(object);
  return it == Controls.end() ? nullptr : it->second;
}

TDesignControl* TDesignSurface::AddControl(TWObject& object) {
  auto* control = new TDesignControl(object, *this, ContainerWidget(object.Parent));
  Controls[&object] = control;
  return control;
}

void TDesignSurface::RemoveControl(TWObject* object) {
  TDesignControl* control = ControlOf(object);
  if (!control) return;
  if (GestureObject == object) CancelGesture();
  if (control == SelectionFrame->parentWidget() || control->isAncestorOf(SelectionFrame)) {
    SelectionFrame->hide();
    SelectionFrame->setParent(PageArea);
  }
  if (control == BandWidget->parentWidget() || control->isAncestorOf(BandWidget)) {
    BandWidget->hide();
    BandWidget->setParent(PageArea);
  }
  for (auto it = Controls.begin(); it != Controls.end();) {
    if (it->second == control || control->isAncestorOf(it->second)) it = Controls.erase(it);
    else ++it;
  }
  // The keyboard stays on the page, so the next Ctrl+V still reaches the editor.
  QWidget* focused = QApplication::focusWidget();
  const bool hadFocus = focused && (focused == control || control->isAncestorOf(focused));
  delete control;
  if (hadFocus) PageArea->setFocus();
}

void TDesignSurface::Changed(const TChange& change) {
  TWObject* object = change.Object;
  switch (change.Kind) {
    case ckObjectAdded:
    case ckObjectRemoved:
    case ckObjectChanged:
    case ckObjectsReordered:
      Covered.reset();
      Extent.reset();
      break;
    default: break;
  }
  switch (change.Kind) {
    case ckObjectAdded:
      if (object && !object->IsPageWindow() && object->PageWindow() == &EditedWindow && !ControlOf(object)) {
        FitDesktop();
        Build();
      }
      break;
    case ckObjectRemoved:
      if (object && object != &EditedWindow) RemoveControl(object);
      break;
    case ckObjectChanged:
      if (object == &EditedWindow) {
        PageArea->update();
      } else if (TDesignControl* control = ControlOf(object)) {
        control->Refresh();
        FitDesktop();
        if (EditedWindow.ActPageComponent == object) PaintFrame();
      } else if (object && object->WOType == wotListBoxItem) {
        if (TDesignControl* list = ControlOf(object->Parent)) list->Refresh();
      } else if (object && !object->IsPageWindow() && object->PageWindow() == &EditedWindow && HasControl(*object)) {
        // It may have come into view: looked at once the model is whole again.
        if (!BuildPending) {
          BuildPending = true;
          QMetaObject::invokeMethod(this, [this] {
            BuildPending = false;
            FitDesktop();
            Build();
          }, Qt::QueuedConnection);
        }
      }
      break;
    case ckSelection:
      if (object && object->PageWindow() == &EditedWindow) PaintFrame();
      break;
    default: break;
  }
}

void TDesignSurface::PaintFrame() {
  if (Gesture.Mode() != mmNone) return;
  TWObject* selected = EditedWindow.ActPageComponent;
  if (selected && selected != &EditedWindow && !ControlOf(selected)) Build(selected);
  TDesignControl* control = selected && selected != &EditedWindow ? ControlOf(selected) : nullptr;
  if (!control) {
    SelectionFrame->hide();
    return;
  }
  if (SelectionFrame->parentWidget() != control->parentWidget()) SelectionFrame->setParent(control->parentWidget());
  const TDesignRect frame =
      FrameBounds(selected->WOType, ToRect(control->geometry()), ToRect(SelectionFrame->geometry()));
  SelectionFrame->Place(selected->WOType, ToQRect(frame));
}

void TDesignSurface::CancelGesture() {
  Gesture.Release();
  CreateGesture.Release({}, false);
  GestureObject = nullptr;
  BandWidget->hide();
}

bool TDesignSurface::IsActiveContainer(const TDesignControl* container) const {
  TWObject& active = ActiveContainer(EditedWindow);
  return container ? &container->Object == &active : &active == &EditedWindow;
}

void TDesignSurface::ContainerPressed(TDesignControl* container, QMouseEvent& event) {
  if (!IsActiveContainer(container)) return;
  Host.CommitInspectorRow();
  if (!CreateGesture.Press(ToPoint(event.position().toPoint()))) return;
  QWidget* area = container ? static_cast<QWidget*>(container) : PageArea;
  if (BandWidget->parentWidget() != area) BandWidget->setParent(area);
  BandWidget->setGeometry(QRect(event.position().toPoint(), QSize(0, 0)));
  BandWidget->show();
  BandWidget->raise();
}

void TDesignSurface::ContainerMoved(TDesignControl* container, QMouseEvent& event) {
  if (CreateGesture.Mode() != mmCreate || !IsActiveContainer(container)) return;
  CreateGesture.Drag(ToPoint(event.position().toPoint()));
  BandWidget->setGeometry(ToQRect(CreateGesture.Band()));
}

void TDesignSurface::ContainerReleased(TDesignControl* container, QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  QWidget* area = container ? static_cast<QWidget*>(container) : PageArea;
  const bool active = IsActiveContainer(container);
  // The click comes first, as the toolkit reports it before the button's release.
  if (area->rect().contains(at)) {
    if (!container) SelectPage();
    else if (active) ClickActiveForm(container->Object);
    else SelectComponent(container->Object);
  }
  if (!active || CreateGesture.Mode() != mmCreate) return;
  BandWidget->hide();
  const std::optional<TWebObjectType> kind = Host.NewObjectKind();
  const auto rect = CreateGesture.Release(ToPoint(at), kind.has_value());
  if (!rect) return;
  // The new component is selected as if it had been clicked.
  if (TWObject* created = Host.CreateComponent(EditedWindow, *kind, container ? &container->Object : nullptr, *rect))
    SelectComponent(*created);
}

void TDesignSurface::ControlPressed(TDesignControl& control, QMouseEvent& event) {
  if (control.Object.IsContainer) ContainerPressed(&control, event);
}

void TDesignSurface::ControlMoved(TDesignControl& control, QMouseEvent& event) {
  if (control.Object.IsContainer) ContainerMoved(&control, event);
}

void TDesignSurface::ControlReleased(TDesignControl& control, QMouseEvent& event) {
  if (control.Object.IsContainer) {
    ContainerReleased(&control, event);
    return;
  }
  if (event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint())) {
    SelectComponent(control.Object);
    ChooseDataEntry(control, event.position().toPoint());
  }
}

void TDesignSurface::ChooseDataEntry(TDesignControl& control, const QPoint& at) {
  if (control.Object.IsFromTemplate) return;
  const int index = DataEntryAt(control.Object, control.rect(), at);
  if (index >= 0) Host.ChooseDataEntry(control.Object, index);
}

void TDesignSurface::ControlDoubleClicked(TDesignControl& control, QMouseEvent& event) {
  const TWebObjectType kind = control.Object.WOType;
  if (event.button() == Qt::LeftButton && (kind == wotText || kind == wotText2) && !control.Object.IsFromTemplate)
    EditTextArea(control.Object);
}

void TDesignSurface::EditTextArea(TWObject& area) {
  if (!ControlOf(&area)) Build(&area);
  TDesignControl* control = ControlOf(&area);
  if (!control || area.IsFromTemplate || (area.WOType != wotText && area.WOType != wotText2)) return;
  if (TInPlaceTextEditor* open = OpenEditor()) {
    if (&open->Area == &area) return;
    open->Finish();
  }
  const auto commit = [this](TWObject& edited, const std::string& content) { Host.CommitRichText(edited, content); };
  if (auto* text = dynamic_cast<TWText*>(&area)) OpenTextEditor = TTextAreaEditor::Open(*text, *control, commit);
  else if (auto* text2 = dynamic_cast<TWText2*>(&area)) OpenTextEditor = TRichEditor::Open(*text2, *control, commit);
  if (OpenTextEditor) Host.TextAreaOpened(*OpenTextEditor);
  else QApplication::beep();
}

void TDesignSurface::SelectComponent(TWObject& clicked) {
  const auto selection = zindora::ClickComponent(EditedWindow, clicked);
  if (!selection) return;
  Host.CommitInspectorRow();
  ApplySelection(EditedWindow, *selection);
  Host.ShowRows(*selection->Selected);
  PaintFrame();
}

void TDesignSurface::SelectPage() {
  const auto selection = ClickPage(EditedWindow);
  if (!selection) return;
  Host.CommitInspectorRow();
  ApplySelection(EditedWindow, *selection);
  Host.ShowRows(EditedWindow);
  PaintFrame();
}

void TDesignSurface::ClickActiveForm(TWObject& form) {
  const auto selection = zindora::ClickActiveForm(EditedWindow, form);
  if (!selection) return;
  ApplySelection(EditedWindow, *selection);
  Host.ShowRows(form);
  PaintFrame();
}

void TDesignSurface::FramePressed(QMouseEvent& event) {
  if (event.button() == Qt::RightButton) {
    Host.ShowComponentMenu(event.globalPosition().toPoint());
    return;
  }
  TWObject* selected = EditedWindow.ActPageComponent;
  if (event.button() != Qt::LeftButton || !selected || selected == &EditedWindow) return;
  if (Gesture.Press(selected->WOType, ToRect(SelectionFrame->geometry()), ToPoint(event.position().toPoint())))
    GestureObject = selected;
}

void TDesignSurface::FrameMoved(QMouseEvent& event) {
  if (Gesture.Mode() == mmNone || !GestureObject) return;
  // The gesture counts in the frame's coordinates as it is now; the widget shows the frame
  // made positive, so the mouse is taken relative to the gesture's frame.
  const QPoint inParent = SelectionFrame->mapToParent(event.position().toPoint());
  const TDesignRect& frame = Gesture.Frame();
  const auto bounds = Gesture.Drag({inParent.x() - frame.Left, inParent.y() - frame.Top});
  TDesignControl* control = ControlOf(GestureObject);
  if (!bounds || !control) return;
  control->setGeometry(ToQRect(*bounds));
  const TWebObjectType kind = GestureObject->WOType;
  const TDesignRect shown = Gesture.Mode() == mmMove ? Gesture.Frame() : FrameBounds(kind, *bounds, Gesture.Frame());
  SelectionFrame->Place(kind, ToQRect(shown));
  Host.ShowTrackedBounds(*GestureObject, *bounds);
}

void TDesignSurface::FrameReleased(QMouseEvent& event) {
  if (event.button() == Qt::RightButton || Gesture.Mode() == mmNone) return;
  const TMouseMode mode = Gesture.Mode();
  const auto bounds = Gesture.Release();
  TWObject* object = GestureObject;
  GestureObject = nullptr;
  if (object && bounds && FrameGroupOf(object->WOType) != TFrameGroup::PageLike) {
    const auto before = ComponentBounds(*object);
    if (mode == mmMove && before && (before->Left != bounds->Left || before->Top != bounds->Top))
      Host.MoveComponent(*object, bounds->Left, bounds->Top);
    else if (mode == mmMove && before) {
      // A click on a selected data list box or radio group chooses the entry under it.
      if (TDesignControl* control = ControlOf(object))
        ChooseDataEntry(*control, SelectionFrame->mapToParent(event.position().toPoint()) - control->pos());
    }
    else if (mode == mmResize && before && *before != *bounds)
      Host.ResizeComponent(*object, *bounds);
  }
  // The control shows what the model holds now: the new bounds, or the old ones when the edit
  // was refused.
  if (TDesignControl* control = ControlOf(object)) control->Refresh();
  FitDesktop();
  PaintFrame();
}

void TDesignSurface::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitDesktop();
  Build();
}

void TDesignSurface::FitDesktop() {
  // From the model: components far from the view have no control yet.
  if (!Extent) {
    Extent = QSize(0, 0);
    for (const auto& component : EditedWindow.PageComponents) {
      if (!component || component->Parent != &EditedWindow) continue;
      if (const auto bounds = ControlBounds(*component)) {
        const QRect box = ToQRect(*bounds);
        Extent = Extent->expandedTo(QSize(box.right() + 20, box.bottom() + 20));
      }
    }
  }
  const QSize size = viewport()->size().expandedTo(*Extent);
  if (PageArea->size() != size) PageArea->resize(size);
}

}  // namespace zindora

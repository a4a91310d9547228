#include "ui/design_surface/design_surface.h"

#include <QApplication>

#include <QMouseEvent>
#include <QScrollBar>
#include <QRubberBand>
#include <algorithm>

#include "core/design/component_bounds.h"
#include "core/design/frame_geometry.h"
#include "core/design/kind_groups.h"
#include "core/design/surface_selection.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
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

// Kinds without a control: their parent draws them, or they have no look at all.
bool HasControl(const TWObject& object) { return object.WOType != wotComboBox && ComponentBounds(object); }

}  // namespace

TDesignSurface::TDesignSurface(TWHTMLWindow& window, TSurfaceHost& host, QString projectDir, QWidget* parent)
    : QScrollArea(parent), FWindow(window), Host(host), FProjectDir(std::move(projectDir)) {
  setObjectName(QStringLiteral("ScrollBox"));
  setWidgetResizable(false);
  FDesktop = new TPageDesktop(*this, nullptr);
  setWidget(FDesktop);
  FFrame = new TSelectionFrame(*this, FDesktop);
  FBand = new QRubberBand(QRubberBand::Rectangle, FDesktop);
  FBand->setObjectName(QStringLiteral("RubberBand"));
  FitDesktop();
  Build();
  PaintFrame();
  // Components scrolled into view get their controls then.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Build(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Build(); });
}

TDesignSurface::~TDesignSurface() {
  for (auto& [object, control] : FControls) const_cast<TWObject*>(object)->VisComp = nullptr;
}

QRect TDesignSurface::LiveArea() const {
  const QRect shown(-FDesktop->x(), -FDesktop->y(), viewport()->width(), viewport()->height());
  return shown.adjusted(-shown.width() / 4, -shown.height() / 4, shown.width() / 4, shown.height() / 4);
}

void TDesignSurface::Build(const TWObject* needed) {
  // Only components on the page area around what the viewport shows get controls (a form with
  // all it holds), so that a large page opens as fast as a small one; the others get theirs
  // when they are scrolled near, or when they are needed (selected, opened for typing).
  const QRect live = LiveArea();
  const TWObject* neededTop = needed;
  while (neededTop && neededTop->Parent && neededTop->Parent != &FWindow) neededTop = neededTop->Parent;
  // A form's control must exist before its children's: take the components in rounds until
  // every one whose container has a control has its own.
  bool progress = true;
  while (progress) {
    progress = false;
    for (const auto& component : FWindow.PageComponents) {
      // A slot is empty while a component is being taken out of the list.
      if (!component || FControls.count(component.get()) || !HasControl(*component)) continue;
      if (!ContainerWidget(component->Parent)) continue;
      if (component->Parent == &FWindow && component.get() != neededTop) {
        const auto bounds = ComponentBounds(*component);
        if (!live.intersects(ToQRect(*bounds).adjusted(0, 0, 1, 1))) continue;
      }
      AddControl(*component);
      progress = true;
    }
  }
}

QWidget* TDesignSurface::ContainerWidget(const TWObject* container) const {
  if (!container || container == &FWindow) return FDesktop;
  return ControlOf(container);
}

TDesignControl* TDesignSurface::ControlOf(const TWObject* object) const {
  const auto it = FControls.find(object);
  return it == FControls.end() ? nullptr : it->second;
}

TDesignControl* TDesignSurface::AddControl(TWObject& object) {
  QWidget* parent = ContainerWidget(object.Parent);
  if (!parent || !HasControl(object)) return nullptr;
  auto* control = new TDesignControl(object, *this, parent);
  FControls[&object] = control;
  // The stacking order is the order of the window's components: a control goes below the
  // control of the next component in the same container.
  const auto& list = FWindow.PageComponents;
  auto it = std::find_if(list.begin(), list.end(), [&object](const auto& c) { return c.get() == &object; });
  TDesignControl* next = nullptr;
  if (it != list.end())
    for (++it; it != list.end() && !next; ++it)
      if ((*it)->Parent == object.Parent) next = ControlOf(it->get());
  if (next) control->stackUnder(next);
  else control->raise();
  if (FFrame->parentWidget() == parent) FFrame->raise();
  return control;
}

void TDesignSurface::RemoveControl(TWObject* object) {
  TDesignControl* control = ControlOf(object);
  if (!control) return;
  if (FGestureObject == object) CancelGesture();
  if (control == FFrame->parentWidget() || control->isAncestorOf(FFrame)) {
    FFrame->hide();
    FFrame->setParent(FDesktop);
  }
  if (control == FBand->parentWidget() || control->isAncestorOf(FBand)) {
    FBand->hide();
    FBand->setParent(FDesktop);
  }
  for (auto it = FControls.begin(); it != FControls.end();) {
    if (it->second == control || control->isAncestorOf(it->second)) it = FControls.erase(it);
    else ++it;
  }
  // The keyboard stays on the page, so the next Ctrl+V still reaches the editor.
  QWidget* focused = QApplication::focusWidget();
  const bool hadFocus = focused && (focused == control || control->isAncestorOf(focused));
  delete control;
  if (hadFocus) FDesktop->setFocus();
}

void TDesignSurface::Changed(const TChange& change) {
  TWObject* object = change.Object;
  switch (change.Kind) {
    case ckObjectAdded:
      if (object && !object->IsPageWindow() && object->PageWindow() == &FWindow && !ControlOf(object)) {
        FitDesktop();
        Build();
      }
      break;
    case ckObjectRemoved:
      if (object && object != &FWindow) RemoveControl(object);
      break;
    case ckObjectChanged:
      if (object == &FWindow) {
        FDesktop->update();
      } else if (TDesignControl* control = ControlOf(object)) {
        control->Refresh();
        FitDesktop();
        if (FWindow.ActPageComponent == object) PaintFrame();
      } else if (object && object->WOType == wotListBoxItem) {
        if (TDesignControl* list = ControlOf(object->Parent)) list->Refresh();
      } else if (object && !object->IsPageWindow() && object->PageWindow() == &FWindow && HasControl(*object)) {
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
      if (object && object->PageWindow() == &FWindow) PaintFrame();
      break;
    default: break;
  }
}

void TDesignSurface::PaintFrame() {
  if (FGesture.Mode() != mmNone) return;
  TWObject* selected = FWindow.ActPageComponent;
  if (selected && selected != &FWindow && !ControlOf(selected)) Build(selected);
  TDesignControl* control = selected && selected != &FWindow ? ControlOf(selected) : nullptr;
  if (!control) {
    FFrame->hide();
    return;
  }
  if (FFrame->parentWidget() != control->parentWidget()) FFrame->setParent(control->parentWidget());
  const TDesignRect frame =
      FrameBounds(selected->WOType, ToRect(control->geometry()), ToRect(FFrame->geometry()));
  FFrame->Place(selected->WOType, ToQRect(frame));
}

void TDesignSurface::CancelGesture() {
  FGesture.Release();
  FCreate.Release({}, false);
  FGestureObject = nullptr;
  FBand->hide();
}

bool TDesignSurface::IsActiveContainer(const TDesignControl* container) const {
  TWObject& active = ActiveContainer(FWindow);
  return container ? &container->Object == &active : &active == &FWindow;
}

void TDesignSurface::ContainerPressed(TDesignControl* container, QMouseEvent& event) {
  if (!IsActiveContainer(container)) return;
  Host.CommitInspectorRow();
  if (!FCreate.Press(ToPoint(event.position().toPoint()))) return;
  QWidget* area = container ? static_cast<QWidget*>(container) : FDesktop;
  if (FBand->parentWidget() != area) FBand->setParent(area);
  FBand->setGeometry(QRect(event.position().toPoint(), QSize(0, 0)));
  FBand->show();
  FBand->raise();
}

void TDesignSurface::ContainerMoved(TDesignControl* container, QMouseEvent& event) {
  if (FCreate.Mode() != mmCreate || !IsActiveContainer(container)) return;
  FCreate.Drag(ToPoint(event.position().toPoint()));
  FBand->setGeometry(ToQRect(FCreate.Band()));
}

void TDesignSurface::ContainerReleased(TDesignControl* container, QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  QWidget* area = container ? static_cast<QWidget*>(container) : FDesktop;
  const bool active = IsActiveContainer(container);
  // The click comes first, as the toolkit reports it before the button's release.
  if (area->rect().contains(at)) {
    if (!container) SelectPage();
    else if (active) ClickActiveForm(container->Object);
    else SelectComponent(container->Object);
  }
  if (!active || FCreate.Mode() != mmCreate) return;
  FBand->hide();
  const std::optional<TWebObjectType> kind = Host.NewObjectKind();
  const auto rect = FCreate.Release(ToPoint(at), kind.has_value());
  if (!rect) return;
  // The new component is selected as if it had been clicked.
  if (TWObject* created = Host.CreateComponent(FWindow, *kind, container ? &container->Object : nullptr, *rect))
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
  if (auto* text = dynamic_cast<TWText*>(&area)) FTextEditor = TTextAreaEditor::Open(*text, *control, commit);
  else if (auto* text2 = dynamic_cast<TWText2*>(&area)) FTextEditor = TRichEditor::Open(*text2, *control, commit);
  if (FTextEditor) Host.TextAreaOpened(*FTextEditor);
  else QApplication::beep();
}

void TDesignSurface::SelectComponent(TWObject& clicked) {
  const auto selection = zindora::ClickComponent(FWindow, clicked);
  if (!selection) return;
  Host.CommitInspectorRow();
  ApplySelection(FWindow, *selection);
  Host.ShowRows(*selection->Selected);
  PaintFrame();
}

void TDesignSurface::SelectPage() {
  const auto selection = ClickPage(FWindow);
  if (!selection) return;
  Host.CommitInspectorRow();
  ApplySelection(FWindow, *selection);
  Host.ShowRows(FWindow);
  PaintFrame();
}

void TDesignSurface::ClickActiveForm(TWObject& form) {
  const auto selection = zindora::ClickActiveForm(FWindow, form);
  if (!selection) return;
  ApplySelection(FWindow, *selection);
  Host.ShowRows(form);
  PaintFrame();
}

void TDesignSurface::FramePressed(QMouseEvent& event) {
  if (event.button() == Qt::RightButton) {
    Host.ShowComponentMenu(event.globalPosition().toPoint());
    return;
  }
  TWObject* selected = FWindow.ActPageComponent;
  if (event.button() != Qt::LeftButton || !selected || selected == &FWindow) return;
  if (FGesture.Press(selected->WOType, ToRect(FFrame->geometry()), ToPoint(event.position().toPoint())))
    FGestureObject = selected;
}

void TDesignSurface::FrameMoved(QMouseEvent& event) {
  if (FGesture.Mode() == mmNone || !FGestureObject) return;
  // The gesture counts in the frame's coordinates as it is now; the widget shows the frame
  // made positive, so the mouse is taken relative to the gesture's frame.
  const QPoint inParent = FFrame->mapToParent(event.position().toPoint());
  const TDesignRect& frame = FGesture.Frame();
  const auto bounds = FGesture.Drag({inParent.x() - frame.Left, inParent.y() - frame.Top});
  TDesignControl* control = ControlOf(FGestureObject);
  if (!bounds || !control) return;
  control->setGeometry(ToQRect(*bounds));
  const TWebObjectType kind = FGestureObject->WOType;
  const TDesignRect shown = FGesture.Mode() == mmMove ? FGesture.Frame() : FrameBounds(kind, *bounds, FGesture.Frame());
  FFrame->Place(kind, ToQRect(shown));
  Host.ShowTrackedBounds(*FGestureObject, *bounds);
}

void TDesignSurface::FrameReleased(QMouseEvent& event) {
  if (event.button() == Qt::RightButton || FGesture.Mode() == mmNone) return;
  const TMouseMode mode = FGesture.Mode();
  const auto bounds = FGesture.Release();
  TWObject* object = FGestureObject;
  FGestureObject = nullptr;
  if (object && bounds && FrameGroupOf(object->WOType) != TFrameGroup::PageLike) {
    const auto before = ComponentBounds(*object);
    if (mode == mmMove && before && (before->Left != bounds->Left || before->Top != bounds->Top))
      Host.MoveComponent(*object, bounds->Left, bounds->Top);
    else if (mode == mmMove && before) {
      // A click on a selected data list box or radio group chooses the entry under it.
      if (TDesignControl* control = ControlOf(object))
        ChooseDataEntry(*control, FFrame->mapToParent(event.position().toPoint()) - control->pos());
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
  QSize size = viewport()->size();
  for (const auto& component : FWindow.PageComponents) {
    if (!component || component->Parent != &FWindow || !HasControl(*component)) continue;
    const QRect box = ToQRect(*ComponentBounds(*component));
    size = size.expandedTo(QSize(box.right() + 20, box.bottom() + 20));
  }
  if (FDesktop->size() != size) FDesktop->resize(size);
}

}  // namespace zindora

#pragma once
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/design/frame_gesture.h"
#include "core/model/model_observer.h"
#include "ui/richtext/rich_editor.h"
#include "ui/richtext/text_area_editor.h"

class QMouseEvent;
class QRubberBand;

namespace zindora {

class TDesignControl;
class TPageDesktop;
class TSelectionFrame;
class TSurfaceHost;
class TWHTMLWindow;
class TWObject;

// The design surface of one open page or template: a scroll area holding the page area, one
// live control per component (template copies included, forms holding their children), the
// selection frame and the rubber band. It follows the model through its change events and
// turns the mouse into selections and edits: the geometry and the decisions come from the
// design core, the edits go through the host.
class TDesignSurface : public QScrollArea {
  Q_OBJECT
 public:
  TDesignSurface(TWHTMLWindow& window, TSurfaceHost& host, QString projectDir, QWidget* parent = nullptr);
  ~TDesignSurface() override;

  TWHTMLWindow& Window() const { return EditedWindow; }
  const QString& ProjectDir() const { return ProjectFolder; }
  TPageDesktop* Desktop() const { return PageArea; }
  TSelectionFrame* Frame() const { return SelectionFrame; }
  // The control of a component; none when it has none, or none yet: components far from the
  // view get their controls when they are scrolled near or needed.
  TDesignControl* ControlOf(const TWObject* object) const;

  // Follows one change of the model.
  void Changed(const TChange& change);
  // Lays the frame around the window's selected component again (hidden when the window
  // itself is selected).
  void PaintFrame();
  // Ends a gesture without committing anything (the tab is left).
  void CancelGesture();

  // Opens a text area of either kind for typing in place (the one open before is left first);
  // beeps when its stored text cannot be read, which then stays as it is. Leaving it commits
  // the text as one edit through the host.
  void EditTextArea(TWObject& area);
  // The text area open for typing, of either kind; none.
  TInPlaceTextEditor* OpenEditor() const { return OpenTextEditor && !OpenTextEditor->IsFinished() ? OpenTextEditor.data() : nullptr; }
  // The same when it is an old or a new text area.
  TTextAreaEditor* TextEditor() const { return qobject_cast<TTextAreaEditor*>(OpenEditor()); }
  TRichEditor* RichEditor() const { return qobject_cast<TRichEditor*>(OpenEditor()); }

  // Mouse events of the parts; `container` is the form whose control received it, none for
  // the page area.
  void ContainerPressed(TDesignControl* container, QMouseEvent& event);
  void ContainerMoved(TDesignControl* container, QMouseEvent& event);
  void ContainerReleased(TDesignControl* container, QMouseEvent& event);
  void ControlPressed(TDesignControl& control, QMouseEvent& event);
  void ControlMoved(TDesignControl& control, QMouseEvent& event);
  void ControlReleased(TDesignControl& control, QMouseEvent& event);
  // A double click on a text area of the window's own opens it for typing.
  void ControlDoubleClicked(TDesignControl& control, QMouseEvent& event);
  void FramePressed(QMouseEvent& event);
  void FrameMoved(QMouseEvent& event);
  void FrameReleased(QMouseEvent& event);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Makes the controls of the components near the view that have none yet, and those of the
  // form holding `needed` (or of `needed` itself).
  void Build(const TWObject* needed = nullptr);
  // The part of the page area, in its coordinates, whose components have controls.
  QRect LiveArea() const;
  // Puts the controls `made` by one Build into the stacking order of the window's components;
  // `rounds`: they were not all made in the list's order.
  void Stack(const std::vector<TDesignControl*>& made, bool rounds);
  // Moves those of the controls `made` that lie out of that order.
  void PlaceInOrder(const std::vector<TDesignControl*>& made, bool rounds);
  // Makes the control of a component whose container has its control.
  TDesignControl* AddControl(TWObject& object);
  void RemoveControl(TWObject* object);
  QWidget* ContainerWidget(const TWObject* container) const;
  bool IsActiveContainer(const TDesignControl* container) const;
  // Selects what a click chose (nothing when it chose nothing).
  void SelectComponent(TWObject& clicked);
  // A click at `at` (the control's coordinates) on a data list box or radio group of the window
  // chooses the entry there, as one edit.
  void ChooseDataEntry(TDesignControl& control, const QPoint& at);
  void SelectPage();
  void ClickActiveForm(TWObject& form);
  void FitDesktop();
  // The surface asks for a modest size, so that opening a large page does not widen its dock.
  QSize sizeHint() const override { return QSize(640, 480); }

  TWHTMLWindow& EditedWindow;
  TSurfaceHost& Host;
  QString ProjectFolder;
  TPageDesktop* PageArea = nullptr;
  TSelectionFrame* SelectionFrame = nullptr;
  QRubberBand* BandWidget = nullptr;
  std::unordered_map<const TWObject*, TDesignControl*> Controls;
  TCreateGesture CreateGesture;
  TFrameGesture Gesture;
  TWObject* GestureObject = nullptr;
  QPointer<TInPlaceTextEditor> OpenTextEditor;
  bool BuildPending = false;  // a look for components come into view is queued
  // What the components asked for when they were last looked at; none once the model changed
  // since: the live area every component of which has its control, and the page area's size.
  std::optional<QRect> Covered;
  std::optional<QSize> Extent;
};

}  // namespace zindora

#pragma once
#include <QPoint>
#include <optional>
#include <string>

#include "core/design/design_rect.h"
#include "core/model/web_object_type.h"

namespace zindora {

class TInPlaceTextEditor;
class TWHTMLWindow;
class TWObject;

// What a design surface asks of the editor around it: the kind chosen on the palette, the
// inspector, the component menu, and the edits by which every change of the user reaches the
// window (each one edit in the window's history).
class TSurfaceHost {
public:
  virtual ~TSurfaceHost() = default;

  // The palette's chosen kind; none until one was chosen.
  virtual std::optional<TWebObjectType> NewObjectKind() const = 0;
  // Commits the inspector's current row to its object and makes the first row current; done
  // before every press on the surface and before the selection moves.
  virtual void CommitInspectorRow() = 0;
  // Shows the rows of the object the window selected.
  virtual void ShowRows(TWObject& object) = 0;
  // While a frame is dragged the inspector's "Oben", "Links", "Breite" and "Höhe" show the
  // control's bounds; the object itself changes once, on release.
  virtual void ShowTrackedBounds(TWObject& object, const TDesignRect& bounds) = 0;

  // The edits. Creating gives the new component, none when nothing was made.
  virtual TWObject* CreateComponent(TWHTMLWindow& window, TWebObjectType kind, TWObject* container,
                                    const TDesignRect& rect) = 0;
  virtual void MoveComponent(TWObject& component, int left, int top) = 0;
  virtual void ResizeComponent(TWObject& component, const TDesignRect& rect) = 0;
  // The text typed into a text area, in the form of its side file, once the user left it.
  virtual void CommitRichText(TWObject& area, const std::string& content) = 0;
  // A text area was opened for typing: its tool bars follow it until it is left.
  virtual void TextAreaOpened(TInPlaceTextEditor& editor) = 0;
  // The user chose entry `index` of a data list box or data radio group on the surface.
  virtual void ChooseDataEntry(TWObject& view, int index) = 0;

  // The component menu at a point of the screen.
  virtual void ShowComponentMenu(const QPoint& globalPos) = 0;
};

}  // namespace zindora

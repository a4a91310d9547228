#pragma once
#include <QWidget>

#include "core/model/web_object.h"
#include "ui/design_surface/design_look.h"

namespace zindora {

class TDesignSurface;

// The live control of one component on the design surface: it lies at the component's left,
// top, width and height inside its container (the page area or a form's control) and paints
// the component's design look from the model. It is the component's VisComp while it lives.
// Mouse events go to the surface, which decides what they mean.
class TDesignControl : public QWidget, public TVisComp {
  Q_OBJECT
 public:
  TDesignControl(TWObject& object, TDesignSurface& surface, QWidget* parent);
  ~TDesignControl() override;

  TWObject& Object;

  // Takes the bounds and the look from the model again.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TDesignSurface& Surface;
  TLookCache Cache;
};

}  // namespace zindora

#pragma once
#include "ui/design_surface/surface_host.h"

namespace zindora::test {

// A design surface host that takes no edits and shows no rows: for a surface on its own, on a
// page of the test's or benchmark's own.
class TQuietSurfaceHost : public TSurfaceHost {
 public:
  std::optional<TWebObjectType> NewObjectKind() const override { return std::nullopt; }
  void CommitInspectorRow() override {}
  void ShowRows(TWObject&) override {}
  void ShowTrackedBounds(TWObject&, const TDesignRect&) override {}
  TWObject* CreateComponent(TWHTMLWindow&, TWebObjectType, TWObject*, const TDesignRect&) override { return nullptr; }
  void MoveComponent(TWObject&, int, int) override {}
  void ResizeComponent(TWObject&, const TDesignRect&) override {}
  void ShowComponentMenu(const QPoint&) override {}
  void CommitRichText(TWObject&, const std::string&) override {}
  void TextAreaOpened(TInPlaceTextEditor&) override {}
  void ChooseDataEntry(TWObject&, int) override {}
};

}  // namespace zindora::test

#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/page_fixture.h"
#include "support/inspector_rows.h"

namespace zindora::test {

inline const std::vector<std::string> YesNoList{"Ja", "Nein"};
inline const std::vector<std::string> UnitList{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
inline const std::vector<std::string> HAlignList{"Links", "Rechts", "Zentriert"};

inline TRowExpectation Typed(std::string caption, TObjectInspectorItem id, std::string value) {
  return {std::move(caption), id, std::move(value), false, esSimple, {}, vekNone};
}
inline TRowExpectation YesNo(std::string caption, TObjectInspectorItem id, bool value) {
  return {std::move(caption), id, value ? "Ja" : "Nein", false, esPickList, YesNoList};
}
inline TRowExpectation Pick(std::string caption, TObjectInspectorItem id, std::string value, std::vector<std::string> list) {
  return {std::move(caption), id, std::move(value), true, esPickList, std::move(list)};
}
inline TRowExpectation Colour(std::string caption, TObjectInspectorItem id, std::string value) {
  return {std::move(caption), id, std::move(value), true, esSimple, {}, vekColorBox};
}
inline TRowExpectation Ellipsis(std::string caption, TObjectInspectorItem id, std::string value) {
  return {std::move(caption), id, std::move(value), true, esEllipsis, {}, vekNone};
}
inline TRowExpectation Shown(std::string caption, TObjectInspectorItem id, std::string value) {
  return {std::move(caption), id, std::move(value), true, esSimple, {}, vekNone};
}

// A value typed into a row of a fresh object: what the setter makes of it (a refusal beeps),
// what the row shows afterwards and what the object holds then.
template <class T>
struct TValueCase {
  TObjectInspectorItem id;
  std::string typed;
  TSetResult result;
  std::optional<std::string> shown;  // nothing: not looked at
  std::function<void(const T&)> check = [](const T&) {};
};

// The page fixture with components placed at (10, 20), 100 x 30 unless told otherwise.
class KindTest : public PageFixture {
protected:
  // A new component of kind T, placed on the page or in `container`.
  template <class T>
  T& Place(TWObject* container = nullptr, int x = 10, int y = 20, int w = 100, int h = 30) {
    return PlaceOn<T>(*Page, container, x, y, w, h);
  }

  template <class T>
  void RunValueCases(const std::vector<TValueCase<T>>& cases) {
    for (const TValueCase<T>& c : cases) {
      SCOPED_TRACE(::testing::Message() << "row " << c.id << " typed \"" << c.typed << "\"");
      T& object = Place<T>();
      Inspector.Fill(object);
      const int beeps = Ui.Beeps;
      EXPECT_EQ(Enter(c.id, c.typed), c.result);
      if (c.shown) {
        EXPECT_EQ(RowValue(c.id), *c.shown);
      }
      EXPECT_EQ(Ui.Beeps - beeps, c.result == srRejected ? 1 : 0);
      c.check(object);
    }
  }
};

}  // namespace zindora::test

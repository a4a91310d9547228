/*
 * Shared pick-list captions, and a fixture that places a component on its page or on a given
 * window at the top level, with no container. The chart and table tests build on it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/inspector_row.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/page_fixture.h"
#include "support/inspector_rows.h"
#include "support/change_recorder.h"

namespace zindora::test {

// These are the captions that the yes/no, font-unit and horizontal-alignment pick-list rows are
// expected to offer, in list order.
inline const std::vector<std::string> YesNo{"Ja", "Nein"};
inline const std::vector<std::string> FontUnits{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
inline const std::vector<std::string> HAligns{"Links", "Rechts", "Zentriert"};

// The page fixture with components made from the page and the constructor's arguments.
class PlacedKindTest : public PageFixture {
protected:
  // This overload is chosen when the first argument is a window, such as a template window. The
  // other overload uses the fixture's page.
  template <class T, class... Args>
  T& Place(TWHTMLWindow& window, Args&&... args) {
    return PlaceOn<T>(window, nullptr, std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& Place(Args&&... args) {
    return PlaceOn<T>(*Page, nullptr, std::forward<Args>(args)...);
  }
};

}  // namespace zindora::test

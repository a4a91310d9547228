/*
 * Lets a test list the rows an object inspector should show and check each field of every row in
 * order; an expectation that omits the later fields stands for a writable, simple row with no pick
 * list and no value editor.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/inspector_row.h"
#include "core/model/object_inspector.h"

namespace zindora::test {

// One expected inspector row.
struct TRowExpectation {
  std::string caption;
  TObjectInspectorItem id;
  std::string value;
  bool readOnly = false;
  TEditStyle style = esSimple;
  std::vector<std::string> pickList;
  TValueEditorKind editor = vekNone;
};

// The inspector shows exactly these rows, in this order.
inline void ExpectRows(const TObjectInspector& oi, const std::vector<TRowExpectation>& expected) {
  // The actual captions are gathered first so that a count mismatch prints what the inspector
  // shows; the ASSERT returns before the loop could index past either list.
  std::vector<std::string> captions;
  for (int i = 0; i < oi.Count(); ++i) captions.push_back(oi.Row(i).Name);
  ASSERT_EQ(oi.Count(), static_cast<int>(expected.size())) << ::testing::PrintToString(captions);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TRowExpectation& e = expected[i];
    const TWObjectinspectorItem& row = oi.Row(static_cast<int>(i));
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(row.Name, e.caption);
    EXPECT_EQ(row.ID, e.id);
    EXPECT_EQ(row.Value, e.value);
    EXPECT_EQ(row.ReadOnly, e.readOnly);
    EXPECT_EQ(row.EditStyle, e.style);
    EXPECT_EQ(row.PickList, e.pickList);
    EXPECT_EQ(row.ValueEditor, e.editor);
  }
}

}  // namespace zindora::test

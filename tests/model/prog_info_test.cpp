/*
 * Checks that the program info always reports the same fixed identification texts and appends a
 * trailing slash to the program directory.
 */
#include <gtest/gtest.h>

#include "core/model/prog_info.h"

using namespace zindora;

TEST(ProgInfo, FixedIdentification) {
  TProgInfo info("/opt/zindora");
  EXPECT_EQ(info.DataStandard, "Tessaline");
  EXPECT_EQ(info.DataVersion, "0.7");
  EXPECT_EQ(info.ProgType, "BetaTest");
  EXPECT_EQ(info.ProgName, "Zindora");
  EXPECT_EQ(info.ProgDir, "/opt/zindora/");
  EXPECT_FALSE(info.ProgVersion.empty());
}

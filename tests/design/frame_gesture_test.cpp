#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/design/frame_gesture.h"
#include "core/design/kind_groups.h"
#include "core/design/palette.h"

using namespace zindora;

namespace {

struct THitCase {
  TWebObjectType Kind;
  int X, Y;
  TFrameHit Expected;
};

// A frame of 112 × 62: the handles' middle band is 53 < x < 59 and 28 < y < 34.
TEST(FrameHit, HandlesAndMoveZones) {
  const int w = 112, h = 62;
  const THitCase cases[] = {
      {wotLabel, 3, 3, {mmResize, rdTopLeft}},
      {wotLabel, 0, 0, {mmResize, rdTopLeft}},
      {wotLabel, 5, 5, {mmResize, rdTopLeft}},
      {wotLabel, 6, 5, {mmMove, rdTop}},  // right of the left column, not in the top's band
      {wotLabel, 3, 30, {mmResize, rdLeft}},
      {wotLabel, 3, 28, {mmMove, rdTop}},  // on the band's edge
      {wotLabel, 3, 57, {mmResize, rdBottomLeft}},
      {wotLabel, 3, 56, {mmMove, rdTop}},
      {wotLabel, 107, 2, {mmResize, rdTopRight}},
      {wotLabel, 106, 2, {mmMove, rdTop}},
      {wotLabel, 111, 31, {mmResize, rdRight}},
      {wotLabel, 111, 61, {mmResize, rdBottomRight}},
      {wotLabel, w / 2, 2, {mmResize, rdTop}},
      {wotLabel, w / 2, 60, {mmResize, rdBottom}},
      {wotLabel, w / 2, h / 2, {mmMove, rdTop}},
      {wotLabel, 53, 2, {mmMove, rdTop}},
      {wotDatabase, 3, 3, {mmMove, rdTop}},  // position-only kinds are only ever moved
      {wotDataMenuItem, w / 2, 60, {mmMove, rdTop}},
      {wotMenuStructure, 111, 61, {mmMove, rdTop}},
  };
  for (const THitCase& c : cases)
    EXPECT_EQ(HitFrame(c.Kind, c.X, c.Y, w, h), c.Expected) << "at " << c.X << "," << c.Y;
}

TEST(FrameGeometry, FrameBoundsByGroup) {
  const TDesignRect control{100, 50, 60, 30};
  const TDesignRect oldFrame{1, 2, 3, 4};
  EXPECT_EQ(FrameBounds(wotLabel, control, oldFrame), control);
  EXPECT_EQ(FrameBounds(wotDatabase, control, oldFrame), control);
  EXPECT_EQ(FrameBounds(wotEdit, control, oldFrame), (TDesignRect{94, 44, 72, 42}));
  EXPECT_EQ(FrameBounds(wotBarChart, control, oldFrame), (TDesignRect{94, 44, 72, 42}));
  EXPECT_EQ(FrameBounds(wotPage, control, oldFrame), oldFrame);
  EXPECT_EQ(FrameBounds(wotComboBox, control, oldFrame), oldFrame);
  EXPECT_TRUE(HasGreyBorder(wotEdit));
  EXPECT_FALSE(HasGreyBorder(wotPieChart));
  EXPECT_FALSE(HasGreyBorder(wotLabel));
}

TEST(FrameGeometry, HandleCornersOfAnOddFrame) {
  const auto corners = HandleCorners(25, 15);
  const std::array<TDesignPoint, 8> expected{
      {{0, 0}, {0, 4}, {0, 9}, {9, 0}, {9, 9}, {19, 0}, {19, 4}, {19, 9}}};
  EXPECT_EQ(corners, expected);
}

TEST(CreateGesture, RectangleAndFourPixelRule) {
  struct TCase {
    TDesignPoint From, To;
    bool KindChosen;
    std::optional<TDesignRect> Expected;
  };
  const TCase cases[] = {
      {{100, 50}, {40, 20}, true, TDesignRect{40, 20, 60, 30}},
      {{10, 10}, {13, 14}, true, std::nullopt},             // 3 right, 4 down: nothing
      {{10, 10}, {15, 10}, true, TDesignRect{10, 10, 5, 0}},  // 5 right: a component of height 0
      {{10, 10}, {10, 10}, true, std::nullopt},             // a click never creates
      {{100, 50}, {40, 20}, false, std::nullopt},           // no kind chosen
  };
  for (const TCase& c : cases) {
    TCreateGesture g;
    ASSERT_TRUE(g.Press(c.From));
    EXPECT_EQ(g.Mode(), mmCreate);
    EXPECT_FALSE(g.Press({0, 0})) << "a second press does not restart the band";
    g.Drag({c.To.X + 7, c.To.Y + 7});
    g.Drag(c.To);
    EXPECT_EQ(g.Release(c.To, c.KindChosen), c.Expected);
    EXPECT_EQ(g.Mode(), mmNone);
  }
}

TEST(FrameGesture, MoveKeepsTheAnchorAndTheControlFollows) {
  // A framed edit at (100, 50, 60, 30) has its frame at (94, 44, 72, 42).
  TFrameGesture g;
  ASSERT_TRUE(g.Press(wotEdit, {94, 44, 72, 42}, {30, 20}));
  EXPECT_EQ(g.Mode(), mmMove);
  // The frame moves under the mouse, so each position is relative to the moved frame.
  EXPECT_EQ(g.Drag({40, 25}), (TDesignRect{110, 55, 60, 30}));
  EXPECT_EQ(g.Drag({30, 20}), (TDesignRect{110, 55, 60, 30}));
  EXPECT_EQ(g.Drag({25, 20}), (TDesignRect{105, 55, 60, 30}));
  EXPECT_EQ(g.Release(), (TDesignRect{105, 55, 60, 30}));
  EXPECT_EQ(g.Mode(), mmNone);

  TFrameGesture label;  // tight: the control is the frame
  label.Press(wotLabel, {100, 50, 60, 30}, {30, 15});
  EXPECT_EQ(label.Drag({20, 25}), (TDesignRect{90, 60, 60, 30}));

  TFrameGesture entry;  // list-box entries do not follow
  entry.Press(wotListBoxItem, {0, 0, 40, 40}, {20, 20});
  EXPECT_EQ(entry.Drag({25, 25}), std::nullopt);
}

TEST(FrameGesture, ResizeFromEachHandle) {
  struct TCase {
    TWebObjectType Kind;
    TDesignPoint Press, To;
    TDesignRect Expected;  // the control after one drag
  };
  // A label (tight) at (100, 50, 60, 30); an edit (framed) with its control there too.
  const TDesignRect tight{100, 50, 60, 30};
  const TDesignRect framed{94, 44, 72, 42};
  const TCase cases[] = {
      {wotLabel, {59, 29}, {69, 39}, {100, 50, 70, 40}},  // bottom right
      {wotLabel, {2, 2}, {12, 7}, {110, 55, 50, 25}},     // top left
      {wotLabel, {30, 2}, {30, -8}, {100, 40, 60, 40}},   // top
      {wotLabel, {2, 15}, {-8, 15}, {90, 50, 70, 30}},    // left
      {wotLabel, {57, 15}, {67, 99}, {100, 50, 70, 30}},  // right: only the width
      {wotLabel, {30, 27}, {99, 37}, {100, 50, 60, 40}},  // bottom: only the height
      // Right handle dragged 80 pixels left: past the left edge by 20.
      {wotLabel, {58, 15}, {-22, 15}, {80, 50, 20, 30}},
      {wotEdit, {70, 40}, {80, 50}, {100, 50, 70, 40}},
      // Framed, right handle 100 pixels left: the frame is 28 wide the other way.
      {wotEdit, {70, 20}, {-30, 20}, {72, 50, 16, 30}},
  };
  for (const TCase& c : cases) {
    TFrameGesture g;
    g.Press(c.Kind, c.Kind == wotLabel ? tight : framed, c.Press);
    ASSERT_EQ(g.Mode(), mmResize) << c.Press.X << "," << c.Press.Y;
    EXPECT_EQ(g.Drag(c.To), c.Expected) << c.Press.X << "," << c.Press.Y;
    EXPECT_EQ(g.Release(), c.Expected);
  }
}

TEST(FrameGesture, SuccessiveResizeMovesAccumulate) {
  TFrameGesture g;
  g.Press(wotLabel, {100, 50, 60, 30}, {59, 29});
  g.Drag({64, 34});  // the anchor follows a bottom-right handle
  EXPECT_EQ(g.Drag({69, 39}), (TDesignRect{100, 50, 70, 40}));
  TFrameGesture top;
  top.Press(wotLabel, {100, 50, 60, 30}, {30, 2});
  top.Drag({30, -3});  // the frame moves up under the mouse: the anchor stays
  EXPECT_EQ(top.Drag({30, -3}), (TDesignRect{100, 40, 60, 40}));
}

TEST(Palette, TabsAndChoices) {
  int shown = 0;
  for (const TPaletteButton& b : PaletteButtons) {
    EXPECT_NE(std::find(PaletteTabs.begin(), PaletteTabs.end(), std::string(b.Tab)), PaletteTabs.end());
    if (b.Shown) {
      ++shown;
      EXPECT_TRUE(b.Kind.has_value()) << b.Hint;
    }
  }
  EXPECT_EQ(shown, 27);
  EXPECT_TRUE(TakesKeys(wotText2));
  EXPECT_FALSE(TakesKeys(wotLabel));
}

}  // namespace

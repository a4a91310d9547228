/*
 * Sorts web object kinds into the groups the design surface uses for its selection frame, its
 * mouse handling and its keyboard routing. FrameGroupOf is the base: every kind not listed as
 * Tight or PageLike is Framed, and HasGreyBorder builds on it. Moving a kind between groups
 * therefore also changes its border.
 */
#include "core/design/kind_groups.h"

namespace zindora {

TFrameGroup FrameGroupOf(TWebObjectType kind) {
  switch (kind) {
    case wotImage:
    case wotLabel:
    case wotMenuStructure:
    case wotDatabase:
    case wotDataSource:
    case wotDataLabel:
    case wotDataMenuStructure:
    case wotDataMenuItem:
      return TFrameGroup::Tight;
    case wotPage:
    case wotTemplate:
    case wotComboBox:
    case wotListBoxItem:
      return TFrameGroup::PageLike;
    default:
      return TFrameGroup::Framed;
  }
}

bool IsPositionOnly(TWebObjectType kind) {
  // Each position-only kind is also in the Tight group of FrameGroupOf.
  return kind == wotMenuStructure || kind == wotDatabase || kind == wotDataSource ||
         kind == wotDataMenuStructure || kind == wotDataMenuItem;
}

bool HasGreyBorder(TWebObjectType kind) {
  return FrameGroupOf(kind) == TFrameGroup::Framed && kind != wotBarChart && kind != wotLineChart &&
         kind != wotPieChart;
}

bool TakesKeys(TWebObjectType kind) {
  switch (kind) {
    case wotText:
    case wotText2:
    case wotTable:
    case wotEdit:
    case wotMemo:
    case wotVerticalMenu:
    case wotHorizontalMenu:
    case wotBreadcrumbMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace zindora

// The one table from component kind to emitter. A kind's emitter is registered here with one
// line; kinds without an entry emit nothing (the dispatch still adds their empty line).
#include <array>

#include "core/generation/data_menu_pass.h"
#include "core/generation/emit_bar_chart.h"
#include "core/generation/emit_data.h"
#include "core/generation/emit_data_views.h"
#include "core/generation/emit_dispatch.h"
#include "core/generation/emit_forms.h"
#include "core/generation/emit_image.h"
#include "core/generation/emit_menus.h"
#include "core/generation/emit_table.h"
#include "core/generation/emit_text.h"

namespace zindora {

namespace {

struct TEmitterEntry {
  TWebObjectType Kind;
  TEmitter Emitter;
};

// Kinds that emit nothing are listed as well, with no emitter, so that every kind is accounted
// for here.
constexpr TEmitterEntry Registrations[] = {
    {wotPage, nullptr},
    {wotTemplate, nullptr},
    {wotImage, EmitImage},
    {wotText, EmitText},
    {wotText2, EmitText2},
    {wotLabel, EmitLabel},
    {wotTable, EmitTable},
    {wotBarChart, EmitBarChart},
    {wotLineChart, nullptr},
    {wotPieChart, nullptr},
    {wotForm, EmitForm},
    {wotEdit, EmitEdit},
    {wotMemo, EmitMemo},
    {wotCheckBox, EmitCheckBox},
    {wotRadioButton, EmitRadioButton},
    {wotRadioGroup, EmitRadioGroup},
    {wotComboBox, nullptr},
    {wotListBox, EmitListBox},
    {wotButton, EmitButton},
    {wotMenuStructure, nullptr},
    {wotVerticalMenu, EmitVerticalMenu},
    {wotHorizontalMenu, EmitHorizontalMenu},
    {wotBreadcrumbMenu, EmitBreadcrumbMenu},
    {wotDatabase, nullptr},
    {wotDataSource, EmitDataSource},
    {wotDataLabel, EmitDataLabel},
    {wotDataMemo, EmitDataMemo},
    {wotDataTableView, EmitDataTable},
    {wotDataListBox, EmitDataListBox},
    {wotDataRadioGroup, EmitDataRadioGroup},
    {wotDataBarChart, EmitDataBarChart},
    {wotDataMenuStructure, nullptr},
    {wotDataMenuItem, EmitDataMenuItem},
    {wotListBoxItem, nullptr},
};

constexpr std::array<TEmitter, WebObjectTypeCount> BuildTable() {
  std::array<TEmitter, WebObjectTypeCount> table{};
  for (const TEmitterEntry& entry : Registrations) table[entry.Kind] = entry.Emitter;
  return table;
}

constexpr std::array<TEmitter, WebObjectTypeCount> EmitterTable = BuildTable();

// The data-menu pass run for every open page bound to a data menu entry before any page is
// written.
constexpr TDataMenuPass DataMenuPass = BuildMenuData;

}  // namespace

TDataMenuPass DataMenuPassFunction() { return DataMenuPass; }

TEmitter EmitterFor(TWebObjectType kind) {
  return kind >= 0 && kind < WebObjectTypeCount ? EmitterTable[kind] : nullptr;
}

}  // namespace zindora

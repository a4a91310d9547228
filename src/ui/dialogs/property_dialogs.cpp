/*
 * Connects the inspector's ellipsis rows to modal property dialogs and carries their results back
 * into the model. OpenerOf checks the row's ID and the type of the inspector's object and returns
 * a closure. The closure calls one Edit method, which looks the object up again and runs a dialog
 * that is made on first use and then reused. After the dialog closes, the method drops the result
 * unless the inspector still shows the same object. It then commits the result in one of three
 * ways: a TDialogEdit applied through the session and followed by ShowRowAgain, the object's own
 * Commit method, or the inspector row set and committed as if typed.
 */
#include "ui/dialogs/property_dialogs.h"

#include <memory>
#include <vector>

#include "core/commands/session.h"
#include "core/components/bar_chart.h"
#include "core/components/image.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/menu_structure.h"
#include "core/components/radio_group.h"
#include "core/components/rect_text_object.h"
#include "core/data/data_bar_chart.h"
#include "core/data/database.h"
#include "core/data/data_source.h"
#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "core/ports/metrics_port.h"
#include "ui/dialogs/assign_items_dialog.h"
#include "ui/dialogs/bar_chart_data_dialog.h"
#include "ui/dialogs/create_sql_dialog.h"
#include "ui/dialogs/edit_menu_structure_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "ui/dialogs/list_box_entries_dialog.h"
#include "ui/dialogs/radio_options_dialog.h"
#include "ui/dialogs/select_colors_dialog.h"
#include "ui/dialogs/text_list_dialog.h"

namespace zindora {

TPropertyDialogs::TPropertyDialogs(TSession& session, TChangeAdapter& changes, QWidget* parent)
    : Session(session), Changes(changes), Parent(parent) {}

std::function<void()> TPropertyDialogs::OpenerOf(const TWObjectinspectorItem& row) {
  TWObject* object = Session.Inspector().Object();
  // An empty function means the row's ellipsis has nothing to open.
  if (!object || row.EditStyle != esEllipsis) return {};
  // The row is gone once the dialog's edit has filled the inspector again: the opener keeps copies.
  const std::string caption = row.Name;
  const std::string value = row.Value;
  switch (row.ID) {
    case oiiFontList:
      if (!dynamic_cast<TWPlaceableRectTextObject*>(object)) return {};
      return [this, caption, value] { EditFonts(caption, value); };
    case oiiText:
      if (object->WOType != wotMemo) return {};
      return [this, caption] { EditMemoText(caption); };
    case oiiKeywords:
      if (!object->IsPageWindow()) return {};
      return [this, caption, value] { EditKeywords(caption, value); };
    case oiiItems:
      if (object->WOType == wotRadioGroup) return [this, caption] { EditRadioOptions(caption); };
      if (object->WOType == wotListBox)
        return [this, object] { ListBoxEntriesDialog().ShowFor(static_cast<TWListBox&>(*object)); };
      return {};
    case oiiDataValues:
      if (object->WOType != wotBarChart) return {};
      return [this, caption] { EditBarValues(caption); };
    case oiiSQL:
      if (object->WOType != wotDataSource) return {};
      return [this, caption] { EditSQL(caption); };
    case oiiMenuItems: {
      const auto* structure = dynamic_cast<const TWMenuStructure*>(object);
      if (!structure || !structure->CanEditMenuItems()) return {};
      return [this, caption] { EditMenuItems(caption); };
    }
    case oiiColors:
      if (object->WOType != wotDataBarChart) return {};
      return [this] { EditBarColors(); };
    case oiiFields: {
      // Only while the source's table is open with records to choose fields from.
      const auto* source = dynamic_cast<const TWDataSource*>(object);
      // The same checks run again in EditAssignedFields, because the source can change while the
      // opener waits.
      if (!source || !source->CanAssignFields()) return {};
      return [this] { EditAssignedFields(); };
    }
    // The picture file and the folder are asked of the editor's UI port, which shows their
    // dialogs; the image and the database commit the choice through the inspector themselves.
    case oiiFileName:
      if (object->WOType != wotImage) return {};
      return [this] {
        // The image is looked up when the button is pressed rather than when the opener was made,
        // so a closure kept past a change of object acts on the current one.
        if (auto* image = dynamic_cast<TWImage*>(Session.Inspector().Object())) image->FilenameDlg(Session.Inspector());
      };
    case oiiPath:
      if (object->WOType != wotDatabase) return {};
      return [this] {
        if (auto* database = dynamic_cast<TWDatabase*>(Session.Inspector().Object()))
          database->DirectoryDlg(Session.Inspector());
      };
    default: return {};
  }
}

TfmFontDialog& TPropertyDialogs::FontDialog() {
  // The installed fonts come from the project's metrics port. A project without one gives the font
  // dialog an empty list.
  if (!FontWindow) {
    TMetrics* metrics = Session.PrjInfo().Metrics;
    FontWindow = new TfmFontDialog(metrics ? metrics->InstalledFonts() : std::vector<std::string>{}, Session.Ui(),
                                    Parent);
  }
  return *FontWindow;
}

TDlgTextList& TPropertyDialogs::TextListDialog() {
  // Each getter gives the new dialog Parent as its Qt parent, so a non-null Parent deletes it; the
  // pointer is kept only for reuse.
  if (!TextListWindow) TextListWindow = new TDlgTextList(Parent);
  return *TextListWindow;
}

TdlgEditItem2& TPropertyDialogs::RadioOptionsDialog() {
  if (!RadioOptionsWindow) RadioOptionsWindow = new TdlgEditItem2(Parent);
  return *RadioOptionsWindow;
}

TdlgBarChartData& TPropertyDialogs::BarValuesDialog() {
  if (!BarValuesWindow) BarValuesWindow = new TdlgBarChartData(Parent);
  return *BarValuesWindow;
}

TdlgEditItem& TPropertyDialogs::ListBoxEntriesDialog() {
  if (!ListBoxEntriesWindow) ListBoxEntriesWindow = new TdlgEditItem(Session, Changes, Parent);
  return *ListBoxEntriesWindow;
}

TfmCreateSQL& TPropertyDialogs::SQLDialog() {
  if (!SQLWindow) SQLWindow = new TfmCreateSQL(Session.PrjInfo().FormatSettings, Parent);
  return *SQLWindow;
}

TdlgEditMenuStructure& TPropertyDialogs::MenuStructureDialog() {
  if (!MenuStructureWindow) MenuStructureWindow = new TdlgEditMenuStructure(Parent);
  return *MenuStructureWindow;
}

TdlgSelectColors& TPropertyDialogs::ColorsDialog() {
  if (!ColorsWindow) ColorsWindow = new TdlgSelectColors(Parent);
  return *ColorsWindow;
}

TfmAssignItems& TPropertyDialogs::AssignFieldsDialog() {
  if (!AssignFieldsWindow) AssignFieldsWindow = new TfmAssignItems(Session.Ui(), Parent);
  return *AssignFieldsWindow;
}

void TPropertyDialogs::EditFonts(const std::string& caption, const std::string& value) {
  // The object is found again here, because the opener holds only copies of the row's caption and
  // value.
  auto* object = dynamic_cast<TWPlaceableRectTextObject*>(Session.Inspector().Object());
  if (!object) return;
  const auto fonts = FontDialog().Edit(caption + "-Editor", FontListFromText(value));
  // A modal dialog lets the inspector move on; a result meant for another object is dropped.
  if (!fonts || Session.Inspector().Object() != object) return;
  // An empty choice beeps and keeps the fonts; any other is the committed row: one edit.
  object->CommitFontList(Session.Inspector(), *fonts);
}

void TPropertyDialogs::EditMemoText(const std::string& caption) {
  auto* memo = dynamic_cast<TWMemo*>(Session.Inspector().Object());
  if (!memo) return;
  const auto text = TextListDialog().EditText(caption + "-Editor", memo->WText);
  if (!text || Session.Inspector().Object() != memo) return;
  TObjectInspector& oi = Session.Inspector();
  // The edit is named after the row's caption. The text is copied into the hook, because the
  // optional returned by the dialog ends with this method.
  Session.Apply(std::make_unique<TDialogEdit>(*memo, caption, [memo, &oi, text = *text] {
    memo->TextEditDlgOk(oi, text);
    return true;
  }));
  // The inspector is redrawn on the text row so it shows the committed value.
  ShowRowAgain(oiiText);
}

void TPropertyDialogs::EditKeywords(const std::string& caption, const std::string& value) {
  TWObject* window = Session.Inspector().Object();
  const auto keywords = TextListDialog().EditCommaList(caption + "-Editor", value);
  TObjectInspector& oi = Session.Inspector();
  // Keywords take the inspector's own path: the row is selected, given the comma list and
  // committed as typed input. If the row cannot be selected, nothing changes.
  if (!keywords || oi.Object() != window || !oi.SelectRow(oiiKeywords)) return;
  oi.SetCurrentValue(*keywords);
  oi.Commit();
}

void TPropertyDialogs::EditRadioOptions(const std::string& caption) {
  auto* group = dynamic_cast<TWRadioGroup*>(Session.Inspector().Object());
  if (!group) return;
  // The dialog edits its own copy of the options; the group keeps its options until the edit is
  // applied.
  const auto options = RadioOptionsDialog().Edit(group->WItems);
  if (!options || Session.Inspector().Object() != group) return;
  TObjectInspector& oi = Session.Inspector();
  Session.Apply(std::make_unique<TDialogEdit>(*group, caption, [group, &oi, options = *options] {
    group->EditItemDlgOk(oi, options);
    return true;
  }));
  ShowRowAgain(oiiItems);
}

void TPropertyDialogs::EditBarValues(const std::string& caption) {
  auto* chart = dynamic_cast<TWBarChart*>(Session.Inspector().Object());
  if (!chart) return;
  // The chart's value type and the project's format settings go to the dialog together with the
  // current values.
  const auto values = BarValuesDialog().Edit(chart->DataItems(), chart->WValueType, Session.PrjInfo().FormatSettings);
  if (!values || Session.Inspector().Object() != chart) return;
  Session.Apply(std::make_unique<TDialogEdit>(*chart, caption, [chart, values = *values] {
    chart->SetDataItems(values);
    return true;
  }));
  ShowRowAgain(oiiDataValues);
}

void TPropertyDialogs::EditSQL(const std::string& caption) {
  auto* source = dynamic_cast<TWDataSource*>(Session.Inspector().Object());
  // Without a database folder there are no table files to build a statement over.
  if (!source || !source->CanEditSQL()) return;
  const auto statement = SQLDialog().Edit(source->TableFolder());
  if (!statement || Session.Inspector().Object() != source) return;
  TObjectInspector& oi = Session.Inspector();
  // The statement, its description, its evaluation and the cleared table: one edit.
  Session.Apply(std::make_unique<TDialogEdit>(*source, caption, [source, &oi, statement = *statement] {
    source->CommitSQLEditor(oi, statement.Text, statement.Info);
    return true;
  }));
  ShowRowAgain(oiiSQL);
}

void TPropertyDialogs::EditMenuItems(const std::string& caption) {
  auto* structure = dynamic_cast<TWMenuStructure*>(Session.Inspector().Object());
  // The dialog links entries to pages: without a page there is nothing to link to.
  if (!structure || !structure->CanEditMenuItems()) return;
  std::vector<TPageInfo*> pages;
  // The pages are passed as pointers, and the project's page list keeps ownership of them.
  for (const auto& record : Session.PrjInfo().PageInfoList) pages.push_back(record.get());
  auto tree = MenuStructureDialog().Edit(structure->MenuTree(), std::move(pages));
  if (!tree || Session.Inspector().Object() != structure) return;
  // The edit holds its hook as a copyable function: the outline is shared with it.
  auto outline = std::make_shared<const TMenuTree>(std::move(*tree));
  TObjectInspector& oi = Session.Inspector();
  Session.Apply(std::make_unique<TDialogEdit>(*structure, caption, [structure, &oi, outline] {
    // Unlike the other hooks, this one reports CommitMenuTree's own result to the edit.
    return structure->CommitMenuTree(oi, *outline);
  }));
  ShowRowAgain(oiiMenuItems);
}

void TPropertyDialogs::EditBarColors() {
  auto* chart = dynamic_cast<TWDataBarChart*>(Session.Inspector().Object());
  if (!chart) return;
  const auto colours = ColorsDialog().Edit(chart->WColors, TWDataBarChart::ColorsDlgCaption());
  if (!colours || Session.Inspector().Object() != chart) return;
  // The colours are the committed row: one edit.
  chart->CommitColors(Session.Inspector(), *colours);
}

void TPropertyDialogs::EditAssignedFields() {
  auto* source = dynamic_cast<TWDataSource*>(Session.Inspector().Object());
  if (!source || !source->CanAssignFields()) return;
  // The dialog gets the source's field list and the fields assigned so far.
  const auto fields = AssignFieldsDialog().Edit(source->WFieldList, source->WAssignedFields);
  if (!fields || Session.Inspector().Object() != source) return;
  // An unchanged list makes no edit; another is the committed row.
  source->CommitAssignedFields(Session.Inspector(), *fields);
}

void TPropertyDialogs::ShowRowAgain(int id) {
  TObjectInspector& oi = Session.Inspector();
  // Nothing happens when the inspector shows no object or the row cannot be selected. Otherwise a
  // rows-changed notice for the object makes the inspector show its rows again.
  if (!oi.Object() || !oi.SelectRow(static_cast<TObjectInspectorItem>(id))) return;
  oi.Notify({ckRowsChanged, oi.Object(), {}});
}

}  // namespace zindora

#pragma once
#include <functional>
#include <string>

class QWidget;

namespace zindora {

class TChangeAdapter;
class TDlgTextList;
class TdlgEditItem;
class TdlgBarChartData;
class TdlgEditItem2;
class TfmCreateSQL;
class TdlgEditMenuStructure;
class TdlgSelectColors;
class TfmAssignItems;
class TfmFontDialog;
class TSession;
class TWObjectinspectorItem;

// The property dialogs behind the inspector's ellipsis buttons, each made once and reused. A
// dialog's OK reaches the object as one edit of its window, through the session; Cancel changes
// nothing.
class TPropertyDialogs {
 public:
  // The dialogs are children of `parent`; the list box's entries dialog, which stays open beside
  // the editor, follows the model's change events through `changes`.
  TPropertyDialogs(TSession& session, TChangeAdapter& changes, QWidget* parent);

  // What the ellipsis of the inspector's current row opens; nothing for rows without a dialog.
  std::function<void()> OpenerOf(const TWObjectinspectorItem& row);

  TfmFontDialog& FontDialog();
  TDlgTextList& TextListDialog();
  TdlgEditItem2& RadioOptionsDialog();
  TdlgBarChartData& BarValuesDialog();
  TdlgEditItem& ListBoxEntriesDialog();
  TfmCreateSQL& SQLDialog();
  TdlgEditMenuStructure& MenuStructureDialog();
  TdlgSelectColors& ColorsDialog();
  TfmAssignItems& AssignFieldsDialog();

 private:
  void EditFonts(const std::string& caption, const std::string& value);
  void EditMemoText(const std::string& caption);
  void EditKeywords(const std::string& caption, const std::string& value);
  void EditRadioOptions(const std::string& caption);
  void EditBarValues(const std::string& caption);
  void EditSQL(const std::string& caption);
  void EditMenuItems(const std::string& caption);
  void EditBarColors();
  void EditAssignedFields();
  // After an edit the inspector shows the rows again on the row the dialog belongs to.
  void ShowRowAgain(int id);

  TSession& Session;
  TChangeAdapter& Changes;
  QWidget* Parent;
  TfmFontDialog* FontWindow = nullptr;
  TDlgTextList* TextListWindow = nullptr;
  TdlgEditItem2* RadioOptionsWindow = nullptr;
  TdlgBarChartData* BarValuesWindow = nullptr;
  TdlgEditItem* ListBoxEntriesWindow = nullptr;
  TfmCreateSQL* SQLWindow = nullptr;
  TdlgEditMenuStructure* MenuStructureWindow = nullptr;
  TdlgSelectColors* ColorsWindow = nullptr;
  TfmAssignItems* AssignFieldsWindow = nullptr;
};

}  // namespace zindora

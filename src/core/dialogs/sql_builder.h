#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/format_settings.h"
#include "core/data/sql_info.h"
#include "core/data/sql_text.h"

namespace zindora {

// The states of the SQL builder: after each step it offers only the continuations that are
// valid there.
enum TSQLBuilderStep {
  StepAfterSelect,
  StepAfterStar,
  StepAfterDistinct,
  StepAfterSelectTabField,
  StepAfterAs,
  StepAfterSelectTable,
  StepAfterFrom,
  StepAfterWhere,
  StepAfterAddCondition,
  StepAfterOrderBy,
  StepAfterOrderBySelectTabField,
  StepFinished  // after "ENDE": nothing more is offered, "OK" is enabled
};

// The "+" buttons of the offered groups.
enum TSQLBuilderAction {
  AddDistinctClick,
  AddStarClick,
  AddSelectTabFieldClick,
  AddAsClick,
  AddAutoFromClick,
  AddTableClick,
  AddWhereClick,
  AddBracketOpenClick,
  AddNotClick,
  AddConditionWithFieldClick,
  AddBracketCloseClick,
  AddAndClick,
  AddOrClick,
  AddOrderByClick,
  AddOrderByFieldClick,
  AddOrderByNextFieldClick,
  AddAscClick,
  AddDescClick,
  AddEndeClick
};

// What a group shows before its "+".
enum TSQLGroupKind {
  sgWord,        // its caption ("DISTINCT", "FROM", "(" ...)
  sgTableField,  // [caption] [table] . [field]: the step's Choice
  sgTable,       // [caption] [table]: the step's TableChoice
  sgAlias,       // "AS" and a text field: Alias
  sgCondition    // [table] . [field], operator, then the right operand (Choice, Choice2, ...)
};

struct TSQLBuilderGroup {
  TSQLBuilderAction Action;
  TSQLGroupKind Kind;
  std::string Caption;  // empty: none ("," before a list that continues a list)

  bool operator==(const TSQLBuilderGroup&) const = default;
};

// A table list and the field list of its chosen table; -1: nothing chosen.
struct TTableFieldChoice {
  std::vector<std::string> Tables;  // file names with extension
  int Table = -1;
  std::vector<std::string> Fields;
  int Field = -1;

  std::string TableName() const;
  std::string FieldName() const;
  bool Complete() const { return !TableName().empty() && !FieldName().empty(); }
};

// The value of a date or time picker.
struct TSQLDateTime {
  int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// The SQL builder's decisions, without any control: the groups each step offers, what each
// "+" appends to the SQL description (and so to the statement text), and how a changed choice
// changes the offer. The dialog shows Groups() with the values below and hands the user's
// choices back; after "ENDE" it takes Text() and Info().
class TSQLBuilder {
public:
  // `databasePath`: the folder of the table files, ending with a separator.
  TSQLBuilder(std::string databasePath, TFormatSettings format = {});

  // Starts a new statement ("SELECT"); the remembered choices stay. False when the folder holds
  // no table file: then there is nothing to build and the dialog closes as cancelled.
  bool Start();

  TSQLBuilderStep Step() const { return CurrentStep; }
  const std::vector<TSQLBuilderGroup>& Groups() const { return GroupList; }
  const std::string& Text() const { return StatementText; }
  const TSQLInfo& Info() const { return Description; }
  // "OK" is enabled once the statement is finished.
  bool Finished() const { return CurrentStep == StepFinished; }

  // The values of the work controls, which the next "+" reads.
  TTableFieldChoice Choice;   // select field, left operand or sort field
  TTableFieldChoice Choice2;  // right operand of a field comparison
  TTableFieldChoice TableChoice;  // a table list (Fields unused)
  std::string Alias;
  TCompareOperator Operator = coEqual;
  TConditionType ConditionType = ctField;  // ctBooleanString with the operator IS
  std::string StringValue;
  std::string NumberValue = "0";
  bool BooleanValue = true;
  TSQLDateTime DateTime;

  // The remembered choices, which the steps preselect.
  std::string ActTable, ActTableField, ActTable2, ActTableField2;
  TConditionType ActWhereConditionType = ctField;
  TCompareOperator ActWhereCompareOperator = coEqual;

  // Whether the group's "+" has what it reads: a table (and a field) for the lists.
  bool CanAdd(TSQLBuilderAction action) const;
  // The "+" of an offered group; false when the group is not offered or cannot add.
  bool Add(TSQLBuilderAction action);

  // A new table chosen in a select-field group.
  void ChangeSelectFieldTable(int table);
  // A new table chosen for the left or the right operand of the condition.
  void ChangeWhereFieldTable(int table);
  void ChangeWhereFieldTable2(int table);
  void ChangeConditionType(TConditionType type);
  void ChangeCompareOperator(TCompareOperator op);
  // A new table chosen in an ORDER BY group.
  void ChangeOrderByFieldTable(int table);

  // The entries of the operator list and of the condition-type list (in the order of
  // TCompareOperator and TConditionType).
  static const std::vector<std::string>& OperatorCaptions();
  static const std::vector<std::string>& ConditionTypeCaptions();

  // The right operand's value as the description keeps it (the "6=" entry).
  std::string RightOperandValue() const;

private:
  void ShowStep(TSQLBuilderStep step);
  void ResetWhereChoices();
  void Offer(TSQLBuilderAction action, TSQLGroupKind kind, std::string caption = {});
  bool Offered(TSQLBuilderAction action) const;
  void UpdateText();
  // Fills `choice` with `tables`, choosing `table` and `field` when listed, else the first.
  void Fill(TTableFieldChoice& choice, std::vector<std::string> tables, const std::string& table,
            const std::string& field);
  void Refill(TTableFieldChoice& choice, int table);
  const std::vector<std::string>& FieldsOf(const std::string& table);
  std::vector<std::string> OrderByTables() const;

  std::string DatabasePath;
  TFormatSettings Format;
  std::vector<std::string> TableFiles;
  std::map<std::string, std::vector<std::string>> FieldList;  // read once per statement
  TSQLBuilderStep CurrentStep = StepAfterSelect;
  std::vector<TSQLBuilderGroup> GroupList;
  TSQLInfo Description;
  TSQLTextProgress Progress;
  std::string StatementText;
};

// The key filter of the number field: whether `key` typed at `caret` into `text` is taken.
// Digits, backspace and line feed; one decimal separator ("," or "."); "-" only at the start.
bool AcceptsNumberKey(std::string_view text, std::size_t caret, char32_t key);

// A picker's value as the statement writes it for the condition type: "yyyy-mm-dd",
// "hh:nn:ss", "hh:nn" or "yyyy-mm-dd hh:nn:ss" (":" being the user's time separator).
std::string SQLDateTimeText(const TSQLDateTime& value, TConditionType type, const TFormatSettings& format);

}  // namespace zindora

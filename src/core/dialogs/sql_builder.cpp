/*
 * Drives a step-by-step SELECT builder. Each Add appends entries to the TSQLInfo description and
 * the text progress, regenerates the statement text, and then calls ShowStep. ShowStep rebuilds
 * the list of offered groups for the next step, resets the work controls and preselects tables and
 * fields from the remembered Act* choices. Field names of a table file are loaded on first use and
 * cached in FieldList until the next Start. The Change* methods update the remembered choices and
 * re-show the step so that dependent lists refill.
 */
#include "core/dialogs/sql_builder.h"

#include <algorithm>
#include <cstdio>

#include "core/data/memory_table.h"
#include "core/base/stored_path.h"
#include "core/data/table_file.h"

namespace zindora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

int IndexOf(const std::vector<std::string>& list, const std::string& entry) {
  const auto it = std::find(list.begin(), list.end(), entry);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string Entry(const std::vector<std::string>& list, int index) {
  // An index outside the list, including -1, yields an empty name, so TableName() or FieldName()
  // is empty exactly when nothing is chosen; Complete depends on this.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string();
}

std::string TwoDigits(int n) {
  char text[16];
  // Pads to two digits without cutting: 7 gives "07", while 123 stays "123".
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// "kunden.ptf" and "Ort" as an operand: "kunden.Ort".
std::string Operand(const std::string& table, const std::string& field) { return TableBaseName(table) + "." + field; }

}  // namespace

std::string TTableFieldChoice::TableName() const { return Entry(Tables, Table); }
std::string TTableFieldChoice::FieldName() const { return Entry(Fields, Field); }

TSQLBuilder::TSQLBuilder(std::string databasePath, TFormatSettings format)
    : DatabasePath(std::move(databasePath)), Format(format) {
  // Ensures that DatabasePath + file name forms a path: "daten" becomes "daten/". An empty path
  // stays empty.
  if (!DatabasePath.empty() && DatabasePath.back() != '/' && DatabasePath.back() != '\\') DatabasePath += '/';
}

const std::vector<std::string>& TSQLBuilder::OperatorCaptions() {
  static const std::vector<std::string> captions = {"=", ">", ">=", "<", "<=", "<>", "IS"};
  return captions;
}

const std::vector<std::string>& TSQLBuilder::ConditionTypeCaptions() {
  static const std::vector<std::string> captions = {"Feld:",  "Zeichenkette:", "Zahl:",      "Datum:",
                                                    "Zeit:", "Zeit (kurz):",  "Datum+Zeit:"};
  return captions;
}

bool TSQLBuilder::Start() {
  // Re-reads the folder and drops the field cache, so each statement sees the files as they are
  // now. The Act* choices are left as they were.
  TableFiles = TableFileNames(DatabasePath);
  FieldList.clear();
  Description.Clear();
  Progress = TSQLTextProgress{};
  Alias.clear();
  UpdateText();
  ShowStep(StepAfterSelect);
  // The first step is shown even when no table file exists; only the return value reports that
  // case.
  return !TableFiles.empty();
}

const std::vector<std::string>& TSQLBuilder::FieldsOf(const std::string& table) {
  auto it = FieldList.find(table);
  if (it == FieldList.end()) {
    // A table file that cannot be read offers no field.
    TMemoryTable loaded;
    std::vector<std::string> fields;
    // A name that IsPlainFileName rejects, or a file that fails to load, leaves the list empty.
    // That empty list is cached too, so the file is not tried again until Start.
    if (IsPlainFileName(table) && LoadTableFile(DatabasePath + table, loaded)) fields = loaded.FieldNames();
    it = FieldList.emplace(table, std::move(fields)).first;
  }
  // A reference into std::map stays valid when later tables are added.
  return it->second;
}

void TSQLBuilder::Fill(TTableFieldChoice& choice, std::vector<std::string> tables, const std::string& table,
                       const std::string& field) {
  choice.Tables = std::move(tables);
  // An unlisted or empty table name falls back to the first entry: with tables {"a.ptf","b.ptf"},
  // "b.ptf" picks 1 and "x.ptf" picks 0. An empty list picks -1.
  choice.Table = choice.Tables.empty() ? -1 : std::max(0, IndexOf(choice.Tables, table));
  choice.Fields = choice.Table < 0 ? std::vector<std::string>{} : FieldsOf(choice.TableName());
  choice.Field = choice.Fields.empty() ? -1 : std::max(0, IndexOf(choice.Fields, field));
}

void TSQLBuilder::Refill(TTableFieldChoice& choice, int table) {
  // An index outside the list keeps the previous table. The field always goes back to the first
  // one, because the old field may not exist in the new table.
  choice.Table = table >= 0 && table < static_cast<int>(choice.Tables.size()) ? table : choice.Table;
  choice.Fields = choice.Table < 0 ? std::vector<std::string>{} : FieldsOf(choice.TableName());
  choice.Field = choice.Fields.empty() ? -1 : 0;
}

std::vector<std::string> TSQLBuilder::OrderByTables() const {
  // Lists the SELECT tables first, then the WHERE tables not yet listed, keeping their order and
  // never listing a table twice.
  std::vector<std::string> tables = Description.SelectTables;
  for (const std::string& table : Description.WhereTables)
    if (!Contains(tables, table)) tables.push_back(table);
  return tables;
}

void TSQLBuilder::Offer(TSQLBuilderAction action, TSQLGroupKind kind, std::string caption) {
  GroupList.push_back({action, kind, std::move(caption)});
}

bool TSQLBuilder::Offered(TSQLBuilderAction action) const {
  // CanAdd checks this first, so a "+" of a group that the current step does not show cannot act.
  return std::any_of(GroupList.begin(), GroupList.end(), [action](const auto& g) { return g.Action == action; });
}

void TSQLBuilder::ShowStep(TSQLBuilderStep step) {
  CurrentStep = step;
  GroupList.clear();
  // The work controls are reset on every call, so a choice made in one step does not leak into the
  // next. Only the Act* fields carry choices over. Operator, ConditionType and DateTime are not
  // reset here.
  Choice = Choice2 = TableChoice = TTableFieldChoice{};
  Alias.clear();
  StringValue.clear();
  NumberValue = "0";
  BooleanValue = true;
  // Evaluated when called, so a table just added to SelectTables is no longer offered.
  const auto unchosen = [this] {
    std::vector<std::string> tables;
    for (const std::string& table : TableFiles)
      if (!Contains(Description.SelectTables, table)) tables.push_back(table);
    return tables;
  };
  switch (step) {
    case StepAfterSelect:
      Offer(AddDistinctClick, sgWord, "DISTINCT");
      Offer(AddStarClick, sgWord, "*");
      Offer(AddSelectTabFieldClick, sgTableField);
      // Only the first step and the WHERE and ORDER BY steps preselect the remembered table and
      // field; the other select steps start from the first table.
      Fill(Choice, TableFiles, ActTable, ActTableField);
      break;
    case StepAfterDistinct:
      Offer(AddStarClick, sgWord, "*");
      Offer(AddSelectTabFieldClick, sgTableField);
      Fill(Choice, TableFiles, {}, {});
      break;
    case StepAfterStar:
      // No "FROM" group here, because Add already marked FROM as written for "*".
      Offer(AddTableClick, sgTable);
      Fill(TableChoice, unchosen(), {}, {});
      break;
    case StepAfterSelectTabField:
      Offer(AddAutoFromClick, sgWord, "FROM");
      Offer(AddAsClick, sgAlias, "AS");
      Offer(AddSelectTabFieldClick, sgTableField, ",");
      Fill(Choice, TableFiles, {}, {});
      break;
    case StepAfterAs:
      Offer(AddAutoFromClick, sgWord, "FROM");
      Offer(AddSelectTabFieldClick, sgTableField, ",");
      Fill(Choice, TableFiles, {}, {});
      break;
    case StepAfterSelectTable:
      Offer(AddTableClick, sgTable, ",");
      Offer(AddWhereClick, sgWord, "WHERE");
      Offer(AddOrderByClick, sgWord, "ORDER BY");
      Offer(AddEndeClick, sgWord, "ENDE");
      Fill(TableChoice, unchosen(), {}, {});
      break;
    case StepAfterFrom:
      Offer(AddWhereClick, sgWord, "WHERE");
      Offer(AddOrderByClick, sgWord, "ORDER BY");
      Offer(AddEndeClick, sgWord, "ENDE");
      break;
    case StepAfterWhere:
      Offer(AddBracketOpenClick, sgWord, "(");
      // NOT is not offered directly after NOT, so "NOT NOT" cannot be built.
      if (Description.WhereSections.empty() || SectionNumber(Description.WhereSections.back()) != wsNot)
        Offer(AddNotClick, sgWord, "NOT");
      Offer(AddConditionWithFieldClick, sgCondition);
      Fill(Choice, TableFiles, ActTable, ActTableField);
      Operator = ActWhereCompareOperator;
      // IS forces the boolean type. A remembered boolean type without IS falls back to a field
      // comparison: for example "=" with ctBooleanString shows ctField.
      ConditionType = Operator == coIs ? ctBooleanString : ActWhereConditionType;
      if (ConditionType == ctBooleanString && Operator != coIs) ConditionType = ctField;
      // The right operand list is filled only for a field comparison.
      if (ConditionType == ctField) Fill(Choice2, TableFiles, ActTable2, ActTableField2);
      break;
    case StepAfterAddCondition:
      // ")" is offered only while a bracket is open, and ORDER BY and ENDE only when none is open,
      // so a statement cannot end inside a bracket.
      if (Description.OpenBrackets > 0) Offer(AddBracketCloseClick, sgWord, ")");
      Offer(AddAndClick, sgWord, "AND");
      Offer(AddOrClick, sgWord, "OR");
      if (Description.OpenBrackets == 0) {
        Offer(AddOrderByClick, sgWord, "ORDER BY");
        Offer(AddEndeClick, sgWord, "ENDE");
      }
      break;
    case StepAfterOrderBy:
      Offer(AddOrderByFieldClick, sgTableField);
      Fill(Choice, OrderByTables(), ActTable, ActTableField);
      break;
    case StepAfterOrderBySelectTabField:
      Offer(AddOrderByNextFieldClick, sgTableField, ",");
      // ASC and DESC are offered only directly after a sort field entry, so each field gets at
      // most one direction.
      if (!Description.OrderSections.empty() && SectionNumber(Description.OrderSections.back()) == osField) {
        Offer(AddAscClick, sgWord, "ASC");
        Offer(AddDescClick, sgWord, "DESC");
      }
      Offer(AddEndeClick, sgWord, "ENDE");
      Fill(Choice, OrderByTables(), ActTable, ActTableField);
      break;
    case StepFinished: break;
  }
}

void TSQLBuilder::ResetWhereChoices() {
  // Called for WHERE, "(" and NOT, so each of these starts its condition with "=", a field
  // comparison and the first tables. AND and OR skip it.
  ActWhereConditionType = ctField;
  ActWhereCompareOperator = coEqual;
  ActTable.clear();
  ActTableField.clear();
  ActTable2.clear();
  ActTableField2.clear();
}

void TSQLBuilder::UpdateText() { StatementText = SQLStatementText(Description, Progress); }

bool TSQLBuilder::CanAdd(TSQLBuilderAction action) const {
  if (!Offered(action)) return false;
  switch (action) {
    case AddSelectTabFieldClick:
    case AddOrderByFieldClick:
    case AddOrderByNextFieldClick: return Choice.Complete();
    case AddTableClick: return !TableChoice.TableName().empty();
    case AddConditionWithFieldClick:
      // The right operand list matters only for a field comparison without IS.
      return Choice.Complete() && (Operator == coIs || ConditionType != ctField || Choice2.Complete());
    default: return true;
  }
}

std::string TSQLBuilder::RightOperandValue() const {
  // With IS the value is "true" or "false", whatever ConditionType holds.
  if (Operator == coIs) return BooleanValue ? "true" : "false";
  switch (ConditionType) {
    case ctField: return Operand(Choice2.TableName(), Choice2.FieldName());
    case ctString: return StringValue;
    case ctNumber: return NumberValue;
    case ctBooleanString: return BooleanValue ? "true" : "false";
    // The date and time types are formatted by SQLDateTimeText: with Hour 9, Minute 5 and ":" as
    // separator, ctShortTime gives "09:05".
    default: return SQLDateTimeText(DateTime, ConditionType, Format);
  }
}

bool TSQLBuilder::Add(TSQLBuilderAction action) {
  if (!CanAdd(action)) return false;
  // An action not named below leaves the step unchanged, which ShowStep then shows again.
  TSQLBuilderStep next = CurrentStep;
  switch (action) {
    case AddDistinctClick:
      Description.SetFlag(IS_DISTINCT);
      next = StepAfterDistinct;
      break;
    case AddStarClick:
      Description.SetFlag(IS_ALL);
      // The star step goes straight to the table list with no FROM group, so FROM is marked as
      // written here.
      Progress.FromWritten = true;
      next = StepAfterStar;
      break;
    case AddSelectTabFieldClick:
      // Stored as "table=field", for example "kunden.ptf=Ort". AddAutoFromClick later splits each
      // entry at "=".
      Description.AddSelectField(Choice.TableName() + "=" + Choice.FieldName());
      next = StepAfterSelectTabField;
      break;
    case AddAsClick:
      // Properties are kept as long as the field list, so the alias lands on the last field added;
      // fields without an alias keep default properties.
      Description.SelectFieldProperties.resize(Description.SelectFields.size());
      if (!Description.SelectFieldProperties.empty()) Description.SelectFieldProperties.back().Alias = Alias;
      next = StepAfterAs;
      break;
    case AddAutoFromClick:
      // Collects the tables of the select fields in first-use order: the fields "a.ptf=X",
      // "b.ptf=Y" and "a.ptf=Z" give a.ptf, b.ptf.
      for (const std::string& entry : Description.SelectFields) {
        const std::string table = entry.substr(0, entry.find('='));
        if (!Contains(Description.SelectTables, table)) Description.SelectTables.push_back(table);
      }
      Progress.FromWritten = true;
      Progress.FromTables = Description.SelectTables;
      next = StepAfterFrom;
      break;
    case AddTableClick:
      // Added both to the description and to the written FROM list; unchosen() then leaves it out
      // of the next list.
      Description.SelectTables.push_back(TableChoice.TableName());
      Progress.FromTables.push_back(TableChoice.TableName());
      next = StepAfterSelectTable;
      break;
    case AddWhereClick:
    case AddBracketOpenClick:
    case AddNotClick:
      if (action == AddWhereClick) Description.SetFlag(IS_WHERE);
      if (action == AddBracketOpenClick) {
        // The open-bracket count gates ")" and the end of the statement in ShowStep.
        Description.WhereSections.push_back("1");
        ++Description.OpenBrackets;
      }
      if (action == AddNotClick) Description.WhereSections.push_back("0");
      ResetWhereChoices();
      next = StepAfterWhere;
      break;
    case AddConditionWithFieldClick: {
      // Under IS the stored type is boolean, whatever the type list shows.
      const TConditionType type = Operator == coIs ? ctBooleanString : ConditionType;
      AddConditionTable(Description, Progress.FromTables, Choice.TableName(), false);
      // A condition is four entries in order: "3=" with the left operand, "4=" with the operator's
      // enum number, "5=" with the type's number, and "6=" with the right value.
      Description.WhereSections.push_back("3=" + Operand(Choice.TableName(), Choice.FieldName()));
      Description.WhereSections.push_back("4=" + std::to_string(Operator));
      // A short time is stored with the number of a time.
      Description.WhereSections.push_back("5=" + std::to_string(type == ctShortTime ? ctTimeString : type));
      Description.WhereSections.push_back("6=" + RightOperandValue());
      if (type == ctField) AddConditionTable(Description, Progress.FromTables, Choice2.TableName(), true);
      // The next condition after AND or OR starts from this one's operands.
      ActTable = Choice.TableName();
      ActTableField = Choice.FieldName();
      if (type == ctField) {
        ActTable2 = Choice2.TableName();
        ActTableField2 = Choice2.FieldName();
      }
      next = StepAfterAddCondition;
      break;
    }
    case AddBracketCloseClick:
      Description.WhereSections.push_back("2");
      // ")" is offered only while OpenBrackets > 0, so the count cannot go below zero here.
      --Description.OpenBrackets;
      next = StepAfterAddCondition;
      break;
    case AddAndClick:
      // AND and OR return to the condition step without ResetWhereChoices, so the preselection
      // keeps the last condition's operands.
      Description.WhereSections.push_back("7");
      next = StepAfterWhere;
      break;
    case AddOrClick:
      Description.WhereSections.push_back("8");
      next = StepAfterWhere;
      break;
    case AddOrderByClick:
      // Only marks ORDER BY as written; the sort fields follow as their own entries.
      Progress.OrderByWritten = true;
      next = StepAfterOrderBy;
      break;
    case AddOrderByFieldClick:
    case AddOrderByNextFieldClick:
      // The first sort field and each further one store the same kind of entry; only the group's
      // "," caption differs.
      Description.OrderSections.push_back("0=" + Operand(Choice.TableName(), Choice.FieldName()));
      next = StepAfterOrderBySelectTabField;
      break;
    case AddAscClick:
      Description.OrderSections.push_back("1");
      next = StepAfterOrderBySelectTabField;
      break;
    case AddDescClick:
      Description.OrderSections.push_back("2");
      next = StepAfterOrderBySelectTabField;
      break;
    // StepFinished offers no group, so every later Add fails in CanAdd.
    case AddEndeClick: next = StepFinished; break;
  }
  // The text is rebuilt from the changed description before the next offer is built from it.
  UpdateText();
  ShowStep(next);
  return true;
}

void TSQLBuilder::ChangeSelectFieldTable(int table) {
  Refill(Choice, table);
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  // Only the first step preselects from ActTable. In the other select steps, re-showing would
  // reset the list to the first table, so the change made by Refill stands there.
  if (CurrentStep == StepAfterSelect) ShowStep(StepAfterSelect);
}

void TSQLBuilder::ChangeWhereFieldTable(int table) {
  Refill(Choice, table);
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  // For a field comparison the current right operand is remembered as well, so re-showing the step
  // keeps it.
  if (Operator != coIs && ConditionType == ctField) {
    ActTable2 = Choice2.TableName();
    ActTableField2 = Choice2.FieldName();
  }
  ShowStep(StepAfterWhere);
}

void TSQLBuilder::ChangeWhereFieldTable2(int table) {
  Refill(Choice2, table);
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  ActTable2 = Choice2.TableName();
  ActTableField2 = Choice2.FieldName();
  // Re-showing rebuilds both lists from the remembered names, which also refills Choice2's fields.
  ShowStep(StepAfterWhere);
}

void TSQLBuilder::ChangeConditionType(TConditionType type) {
  // Unchanged types do nothing, which avoids a re-show that would clear the typed values.
  if (type == ActWhereConditionType) return;
  ActWhereConditionType = type;
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  // Re-showing fills Choice2 for a field comparison or leaves it empty for a value type. ActTable2
  // keeps its earlier value.
  ShowStep(StepAfterWhere);
}

void TSQLBuilder::ChangeCompareOperator(TCompareOperator op) {
  const bool wasIs = ActWhereCompareOperator == coIs;
  ActWhereCompareOperator = op;
  Operator = op;
  if (op == coIs) ActWhereConditionType = ctBooleanString;
  // Only a switch to or from IS changes the operand controls: "=" to ">" just stores the operator,
  // while "=" to "IS" re-shows the step with the boolean type.
  if ((op == coIs) == wasIs) return;
  if (wasIs) ActWhereConditionType = ctField;
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  // The right operand is forgotten, so after leaving IS the right list starts at the first table.
  ActTable2.clear();
  ActTableField2.clear();
  ShowStep(StepAfterWhere);
}

void TSQLBuilder::ChangeOrderByFieldTable(int table) {
  Refill(Choice, table);
  ActTable = Choice.TableName();
  ActTableField = Choice.FieldName();
  // Both ORDER BY steps preselect from ActTable, so re-showing the current step keeps the new
  // table.
  ShowStep(CurrentStep);
}

bool AcceptsNumberKey(std::string_view text, std::size_t caret, char32_t key) {
  // With a "-" already present, nothing but backspace is taken at the start: text "-5", caret 0
  // and key "3" give false.
  if (caret == 0 && text.find('-') != std::string_view::npos) return key == U'\b';
  if (key == U'\b' || key == U'\n' || (key >= U'0' && key <= U'9')) return true;
  // One separator in total: "1,5" refuses ".".
  if (key == U',' || key == U'.') return text.find_first_of(",.") == std::string_view::npos;
  // A minus only at the start; the first check already refuses a second minus there.
  if (key == U'-') return caret == 0;
  return false;
}

std::string SQLDateTimeText(const TSQLDateTime& v, TConditionType type, const TFormatSettings& format) {
  char year[16];
  // The year is padded to four digits and the other parts to two. The time separator comes from
  // the format settings.
  std::snprintf(year, sizeof year, "%04d", v.Year);
  const std::string date = std::string(year) + "-" + TwoDigits(v.Month) + "-" + TwoDigits(v.Day);
  const std::string sep(1, format.TimeSeparator);
  const std::string shortTime = TwoDigits(v.Hour) + sep + TwoDigits(v.Minute);
  const std::string time = shortTime + sep + TwoDigits(v.Second);
  switch (type) {
    case ctDateString: return date;
    case ctTimeString: return time;
    case ctShortTime: return shortTime;
    case ctDateTime: return date + " " + time;
    // A type that is not a date or time, such as ctField, yields an empty text.
    default: return {};
  }
}

}  // namespace zindora

/*
 * Runs a parsed SELECT description (TSQLInfo) over the table files of one folder and fills a
 * TMemoryTable with the result. Prepare resets all state and loads each table the select, where
 * and order sections name, once per name with letter case ignored. It then normalises a copy of
 * the where sections into nested WhereParts over WhereConditions and defines the result's fields
 * and sort index. FillRows gives TCombinationSearch each table's record list, one TConditionCheck
 * per condition and the parts, and appends a result record for every combination reported. It
 * skips repeats under DISTINCT and needs the state Prepare built, so Run calls Prepare first.
 */
#include "core/data/sql_evaluation.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "core/base/ascii_text.h"
#include "core/base/number_text.h"
#include "core/ports/ui_port.h"
#include "core/data/combination_search.h"
#include "core/data/condition_check.h"
#include "core/data/table_file.h"
#include "core/data/where_sections.h"

namespace zindora {

namespace {

// A select entry names its table before "="; without "=" the table name is empty.
std::string SelectTable(std::string_view entry) {
  const std::size_t eq = entry.find('=');
  return eq == std::string_view::npos ? std::string{} : std::string(entry.substr(0, eq));
}

// Joins with ";", the separator that TIndexDef lists use: {"A","B"} gives "A;B".
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) {
    if (!text.empty()) text += ';';
    text += n;
  }
  return text;
}

// The name, or the name with "_2", "_3", … when an earlier field has it already.
std::string UniqueName(const std::string& name, const std::vector<TSQLEvaluation::TResultField>& fields) {
  auto taken = [&](const std::string& candidate) {
    for (const auto& f : fields)
      if (SameTextAscii(f.Name, candidate)) return true;
    return false;
  };
  if (!taken(name)) return name;
  // Names compare with ASCII case ignored: with "Name" and "Name_2" taken, "name" becomes
  // "name_3".
  for (int n = 2;; ++n) {
    const std::string candidate = name + "_" + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace

TSQLEvaluation::TSQLEvaluation(const TSQLInfo& info, std::string folder, const TFormatSettings& format, TUiPort* ui)
    : Info(info), Folder(std::move(folder)), Format(format), Ui(ui) {}

TSQLEvaluation::~TSQLEvaluation() = default;

// Without a UI port the message is dropped.
void TSQLEvaluation::Message(const char* text) {
  if (Ui) Ui->ShowMessage(text, TMsgIcon::Information, "");
}

int TSQLEvaluation::TableIndex(const std::string& name) const {
  for (std::size_t i = 0; i < Tables.size(); ++i)
    if (SameTextAscii(Tables[i].Name, name)) return static_cast<int>(i);
  return -1;
}

// Loads each table once; a second request, in any letter case, returns the first entry's position.
// The file path is Folder immediately followed by the name. A failed load still takes an entry,
// closed and without fields, so positions stay stable and its operands resolve to field -1.
int TSQLEvaluation::LoadTable(const std::string& name) {
  const int existing = TableIndex(name);
  if (existing >= 0) return existing;
  TLoadedTable entry;
  entry.Name = name;
  entry.Table = std::make_unique<TMemoryTable>();
  entry.Loaded = LoadTableFile(Folder + name, *entry.Table);
  if (entry.Loaded) {
    entry.Table->Open();
  } else {
    entry.Table->ClearDefinitions();
    entry.Table->ClearFields();
  }
  Tables.push_back(std::move(entry));
  return static_cast<int>(Tables.size()) - 1;
}

// The loading order fixes the table positions that the result fields, the operands and the record
// combinations all refer to.
void TSQLEvaluation::LoadTables() {
  if (Info.HasFlag(IS_ALL)) {
    for (const std::string& table : Info.SelectTables) LoadTable(table);
  } else {
    for (const std::string& entry : Info.SelectFields) LoadTable(SelectTable(entry));
  }
  const auto& where = Info.WhereSections;
  for (std::size_t i = 0; i < where.size(); ++i) {
    const int n = SectionNumber(where[i]);
    // A second operand names a table only when the condition type just before it is ctField; other
    // second operands are values.
    const bool fieldOperand = n == wsOperand2 && i > 0 && SectionNumber(where[i - 1]) == wsConditionType &&
                              SectionIntValue(where[i - 1]) == ctField;
    if (n == wsOperand1 || fieldOperand) LoadTable(OperandTable(SectionValue(where[i])));
  }
  for (const std::string& entry : Info.OrderSections) {
    if (SectionNumber(entry) != osField) continue;
    const std::string table = OperandTable(SectionValue(entry));
    // An order field whose table no select or where section named is reported in a message and
    // loaded anyway.
    if (TableIndex(table) < 0) {
      Message("Fehler in Funktion SetTablesAndFields()!");
      LoadTable(table);
    }
  }
}

// An unknown table gives -1 for both; a missing field gives -1 for the field only.
void TSQLEvaluation::ResolveOperand(std::string_view operand, int& table, int& field) const {
  table = TableIndex(OperandTable(operand));
  field = table >= 0 ? Tables[static_cast<std::size_t>(table)].Table->FieldIndex(OperandField(operand)) : -1;
}

// Builds one part from start up to its closing bracket and returns that bracket's position, so the
// caller's loop steps past it. Items of type 1 point to a condition, and items of type 0 point to
// a nested part. The part is looked up by partIndex each time because the recursion appends parts
// and may move the vector's elements.
std::size_t TSQLEvaluation::BuildPart(std::size_t start) {
  const std::size_t partIndex = WhereParts.size();
  WhereParts.emplace_back();
  auto addItem = [&](std::uint8_t type, int index) {
    TWherePart& part = WhereParts[partIndex];
    part.IndexTypeArray.push_back(type);
    part.IndexArray.push_back(index);
    ++part.Count;
  };
  for (std::size_t i = start; i < WhereSections.size(); ++i) {
    const std::string& entry = WhereSections[i];
    const std::string_view value = SectionValue(entry);
    switch (SectionNumber(entry)) {
      case wsOperand1: {
        TWhereCondition condition;
        ResolveOperand(value, condition.TableIndex1, condition.FieldIndex1);
        WhereConditions.push_back(condition);
        addItem(1, static_cast<int>(WhereConditions.size()) - 1);
        break;
      }
      case wsOperator:
        // Operator and condition-type sections apply to the condition opened by the latest first
        // operand.
        if (!WhereConditions.empty()) WhereConditions.back().CompareOperator = SectionIntValue(entry);
        break;
      case wsConditionType:
        if (!WhereConditions.empty()) WhereConditions.back().ConditionType = SectionIntValue(entry);
        break;
      case wsOperand2: {
        if (WhereConditions.empty()) break;
        TWhereCondition& c = WhereConditions.back();
        switch (c.ConditionType) {
          case ctField: ResolveOperand(value, c.TableIndex2, c.FieldIndex2); break;
          case ctNumber: {
            // The user's decimal separator, or "." as the statement text writes it.
            auto number = TryStrToFloat(value, Format);
            // Example: with "," as the user's separator, "1.5" fails the first try and is read
            // with "." on the second.
            if (!number) number = TryStrToFloat(value, TFormatSettings{'.', Format.TimeSeparator});
            c.DoubleValid = number.has_value();
            c.DoubleValue = number.value_or(0);
            break;
          }
          // Only the exact lowercase "true" counts as true.
          case ctBooleanString: c.BooleanValue = value == "true"; break;
          // Other types keep the section's position, so the checks can read the text from
          // WhereSections.
          default: c.StringIndex = static_cast<int>(i); break;
        }
        break;
      }
      case wsNot: Message("Fehler in WHERE-Section - NOT gefunden!"); break;
      case wsOpenBracket:
        // The recursive call creates the nested part at index WhereParts.size(), so that number is
        // recorded before the call.
        addItem(0, static_cast<int>(WhereParts.size()));
        i = BuildPart(i + 1);
        break;
      case wsCloseBracket: return i;
      case wsAnd:
      case wsOr: {
        // A part takes the first AND or OR it meets; a change is reported, and the later operator
        // wins.
        const int op = SectionNumber(entry);
        if (WhereParts[partIndex].BoolOp != 0 && WhereParts[partIndex].BoolOp != op)
          Message("Fehler: AND-OR-Wechsel!");
        WhereParts[partIndex].BoolOp = op;
        break;
      }
      default: break;
    }
  }
  // Only the outermost part, or an unclosed one, reaches the end.
  return WhereSections.size();
}

void TSQLEvaluation::BuildParts() {
  // Nesting deeper than MaxWhereNesting marks the evaluation unusable, and FillRows then leaves
  // the result without records.
  if (WhereNesting(WhereSections) > MaxWhereNesting) {
    Usable = false;
    return;
  }
  BuildPart(0);
}

void TSQLEvaluation::CreateResult(TMemoryTable& result) {
  // Each result field records its table and field position. FieldSources gets the table's base
  // name and the field name joined by "=", and SideList returns that list.
  Fields.clear();
  FieldSources.clear();
  auto add = [&](std::string name, int table, int field) {
    const TMemoryTable& t = *Tables[static_cast<std::size_t>(table)].Table;
    FieldSources.push_back(TableBaseName(Tables[static_cast<std::size_t>(table)].Name) + "=" +
                           t.FieldDefOf(static_cast<std::size_t>(field)).Name);
    Fields.push_back(TResultField{UniqueName(name, Fields), table, field});
  };

  // With "*", every field of every loaded table is taken. A field gets its table's base name and
  // "_" as a prefix when another loaded table has a field of that name, with letter case ignored.
  if (Info.HasFlag(IS_ALL)) {
    for (std::size_t t = 0; t < Tables.size(); ++t) {
      const TMemoryTable& table = *Tables[t].Table;
      for (std::size_t f = 0; f < table.FieldCount(); ++f) {
        const std::string& name = table.FieldDefOf(f).Name;
        int owners = 0;
        for (const TLoadedTable& other : Tables)
          if (other.Table->FieldIndex(name) >= 0) ++owners;
        add(owners > 1 ? TableBaseName(Tables[t].Name) + "_" + name : name, static_cast<int>(t),
            static_cast<int>(f));
      }
    }
  } else {
    // Otherwise select entries whose table or field cannot be found are skipped, and a name
    // selected more than once gets the prefix. Selecting one field twice gives two equal prefixed
    // names, and UniqueName then appends "_2" to the second.
    std::vector<std::pair<int, int>> selected;
    for (const std::string& entry : Info.SelectFields) {
      const int table = TableIndex(SelectTable(entry));
      const int field = table >= 0 ? Tables[static_cast<std::size_t>(table)].Table->FieldIndex(SectionValue(entry)) : -1;
      if (field >= 0) selected.emplace_back(table, field);
    }
    auto nameOf = [&](const std::pair<int, int>& s) -> const std::string& {
      return Tables[static_cast<std::size_t>(s.first)].Table->FieldDefOf(static_cast<std::size_t>(s.second)).Name;
    };
    for (const auto& s : selected) {
      int occurrences = 0;
      for (const auto& other : selected)
        if (SameTextAscii(nameOf(other), nameOf(s))) ++occurrences;
      const std::string& name = nameOf(s);
      add(occurrences > 1 ? TableBaseName(Tables[static_cast<std::size_t>(s.first)].Name) + "_" + name : name,
          s.first, s.second);
    }
  }

  // Sort fields: result fields, or (without "*") further fields added for them.
  struct TSortKey {
    std::size_t Field;
    bool Descending;
  };
  std::vector<TSortKey> keys;
  bool lastKeyValid = false;
  for (const std::string& entry : Info.OrderSections) {
    const int n = SectionNumber(entry);
    if (n == osAsc || n == osDesc) {
      // ASC or DESC sets the direction of the last accepted sort field; after a skipped field it
      // is ignored.
      if (lastKeyValid) keys.back().Descending = n == osDesc;
      continue;
    }
    if (n != osField) continue;
    lastKeyValid = false;
    int table = -1;
    int field = -1;
    ResolveOperand(SectionValue(entry), table, field);
    if (field < 0) continue;
    std::size_t position = Fields.size();
    for (std::size_t i = 0; i < Fields.size(); ++i)
      if (Fields[i].TableIndex == table && Fields[i].FieldIndex == field) {
        position = i;
        break;
      }
    // Without "*", a sort field that is not in the result is added as an extra prefixed field;
    // with "*" it is skipped.
    if (position == Fields.size()) {
      if (Info.HasFlag(IS_ALL)) continue;
      const std::string& name = Tables[static_cast<std::size_t>(table)].Table->FieldDefOf(static_cast<std::size_t>(field)).Name;
      add(TableBaseName(Tables[static_cast<std::size_t>(table)].Name) + "_" + name, table, field);
    }
    // Key positions point into Fields, so extra sort fields count just like selected ones.
    keys.push_back(TSortKey{position, false});
    lastKeyValid = true;
  }

  for (const TResultField& f : Fields) {
    const TFieldDef& source = Tables[static_cast<std::size_t>(f.TableIndex)].Table->FieldDefOf(static_cast<std::size_t>(f.FieldIndex));
    result.AddFieldDef(f.Name, source.DataType, source.Size);
  }
  if (!keys.empty()) {
    std::vector<std::string> sortNames;
    std::vector<std::string> descNames;
    for (const TSortKey& key : keys) {
      sortNames.push_back(Fields[key.Field].Name);
      if (key.Descending) descNames.push_back(Fields[key.Field].Name);
    }
    result.AddIndexDef("MyIndex", JoinNames(sortNames), JoinNames(descNames));
    // The result has no columns yet, so SetIndexName only stores the name, and CreateDataSet
    // resolves it.
    result.SetIndexName("MyIndex");
  }
  if (!result.CreateDataSet()) {
    // A field name holding ";" cannot be named in an index; such a result stays unsorted.
    result.SetIndexName("");
    result.CreateDataSet();
  }
}

std::vector<std::string> TSQLEvaluation::SideList() const { return FieldSources; }

// Every list is reset so one evaluation object can run again. Tables load before the parts are
// built because ResolveOperand looks them up, and the where sections are normalised on a copy,
// with the steps written to Trace.
void TSQLEvaluation::Prepare(TMemoryTable& result) {
  result.ClearDefinitions();
  result.ClearFields();
  Tables.clear();
  WhereParts.clear();
  WhereConditions.clear();
  Fields.clear();
  FieldSources.clear();
  Trace.clear();
  Usable = true;

  LoadTables();
  WhereSections = Info.WhereSections;
  if (!WhereSections.empty()) {
    NormaliseWhereSections(WhereSections, &Trace);
    BuildParts();
  }
  CreateResult(result);
}

void TSQLEvaluation::FillRows(TMemoryTable& result) {
  // An unusable evaluation, or one without tables, leaves the defined result without records.
  if (!Usable || Tables.empty()) {
    result.First();
    return;
  }
  std::vector<const TMemoryTable*> tables;
  std::vector<std::vector<std::uint32_t>> records;
  for (const TLoadedTable& t : Tables) {
    tables.push_back(t.Table.get());
    // Each table's record numbers, in that table's reading order.
    records.push_back(t.Table->RecordIds());
  }
  std::vector<TConditionCheck> tests;
  tests.reserve(WhereConditions.size());
  // The checks are made in WhereConditions order, so a condition index in the parts also indexes
  // tests.
  for (const TWhereCondition& c : WhereConditions) tests.emplace_back(c, tables, WhereSections);

  // Source column and table of each result field.
  std::vector<const TTableColumn*> sources;
  std::vector<std::size_t> sourceTables;
  for (const TResultField& f : Fields) {
    sources.push_back(&tables[static_cast<std::size_t>(f.TableIndex)]->Column(static_cast<std::size_t>(f.FieldIndex)));
    sourceTables.push_back(static_cast<std::size_t>(f.TableIndex));
  }

  // DISTINCT: the combinations kept so far, compared by the values of the result fields.
  const std::size_t width = Tables.size();
  // Each kept combination takes width record numbers, one per table. The set stores row numbers
  // and hashes and compares them through kept, so growing kept does not invalidate its entries.
  std::vector<std::uint32_t> kept;
  auto recordsOf = [&](std::size_t row) { return kept.data() + row * width; };
  auto hashRow = [&](std::size_t row) {
    const std::uint32_t* recs = recordsOf(row);
    std::size_t h = 0;
    for (std::size_t f = 0; f < sources.size(); ++f) {
      const TTableColumn& c = *sources[f];
      const std::uint32_t r = recs[sourceTables[f]];
      // Nulls hash to one fixed constant, so two nulls collide, just as sameRow treats them as
      // equal.
      std::size_t v = 0x51ed27;
      if (!c.IsNull(r)) {
        switch (c.Def.DataType) {
          case ftWideString: v = std::hash<std::string_view>()(c.Texts[r]); break;
          case ftFloat: {
            // -0.0 is folded into 0.0 because the comparison below treats the two as equal while
            // their bits differ.
            const double d = c.Numbers[r] == 0 ? 0.0 : c.Numbers[r];
            std::uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            v = std::hash<std::uint64_t>()(bits);
            break;
          }
          case ftBoolean: v = c.Booleans[r] ? 3 : 2; break;
        }
      }
      // Mixes the fields in order, so equal values placed in different fields give different
      // hashes.
      h = h * 1000003u ^ v;
    }
    return h;
  };
  // Two rows are equal when each result field is null in both or has the same value; fields added
  // only for sorting count too.
  auto sameRow = [&](std::size_t a, std::size_t b) {
    const std::uint32_t* ra = recordsOf(a);
    const std::uint32_t* rb = recordsOf(b);
    for (std::size_t f = 0; f < sources.size(); ++f) {
      const TTableColumn& c = *sources[f];
      const std::uint32_t x = ra[sourceTables[f]];
      const std::uint32_t y = rb[sourceTables[f]];
      const bool nullX = c.IsNull(x);
      if (nullX != c.IsNull(y)) return false;
      if (nullX) continue;
      switch (c.Def.DataType) {
        case ftWideString:
          if (c.Texts[x] != c.Texts[y]) return false;
          break;
        case ftFloat:
          if (c.Numbers[x] != c.Numbers[y]) return false;
          break;
        case ftBoolean:
          if (c.Booleans[x] != c.Booleans[y]) return false;
          break;
      }
    }
    return true;
  };
  std::unordered_set<std::size_t, decltype(hashRow), decltype(sameRow)> seen(64, hashRow, sameRow);

  const bool distinct = Info.HasFlag(IS_DISTINCT);
  TCombinationSearch search(std::move(records), tests, WhereParts);
  search.Run([&](const std::uint32_t* recs) {
    if (distinct) {
      // The candidate is appended first so the set can hash it by its row number, and it is
      // removed again when an equal row is already there.
      kept.insert(kept.end(), recs, recs + width);
      if (!seen.insert(kept.size() / width - 1).second) {
        kept.resize(kept.size() - width);
        return;
      }
    }
    // recs holds one record number per loaded table, in Tables order.
    const std::uint32_t record = result.AppendBlankRecord();
    for (std::size_t f = 0; f < sources.size(); ++f) result.CopyCell(record, f, *sources[f], recs[sourceTables[f]]);
  });
  // Moves to the first record in the result's index order.
  result.First();
}

void TSQLEvaluation::Run(TMemoryTable& result) {
  Prepare(result);
  FillRows(result);
}

// Runs one evaluation and, when trace is given, copies the evaluation's trace into it.
void EvaluateSQLDescription(const TSQLInfo& info, const std::string& folder, const TFormatSettings& format,
                            TUiPort* ui, TMemoryTable& result, std::vector<std::string>* trace) {
  TSQLEvaluation evaluation(info, folder, format, ui);
  evaluation.Run(result);
  if (trace) *trace = evaluation.Trace;
}

}  // namespace zindora

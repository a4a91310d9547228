#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zindora {

// The in-memory table that holds a loaded table file or the result of a data source: typed
// fields, records with null values, a cursor with browse, edit and insert states, an active
// index and an equality filter. It offers the operations the data objects use and no more.
//
// Storage is by column: each field keeps one vector of its type and one of null marks, so a
// table of numbers costs nine bytes a value. Records keep their place in these vectors for
// life; the record order is a separate list of record numbers, and an active index or filter
// derives a second list from it when the table is next read.

enum TFieldType : int { ftWideString, ftFloat, ftBoolean };

// "WideString", "Float" or "Boolean": the type names that generated scripts and the
// command-line tool write.
const char* FieldTypeName(TFieldType type);

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftWideString;
  int Size = 0;  // width in characters of a text field; 0 for the other types
};

// An index over several fields: both lists name fields separated by ";"; the fields of
// DescFields sort in descending order.
struct TIndexDef {
  std::string Name;
  std::string Fields;
  std::string DescFields;
};

// A value as it is read or written without regard to the field's type: null, text, number
// or Boolean.
using TFieldValue = std::variant<std::monostate, std::string, double, bool>;

inline bool IsNullValue(const TFieldValue& v) { return std::holds_alternative<std::monostate>(v); }

// One condition of an equality filter: the records whose field equals the value. A null
// field never matches.
struct TFieldFilter {
  std::string FieldName;
  TFieldValue Value;
};

enum TDataSetState : int { dsInactive, dsBrowse, dsEdit, dsInsert };

// The values of one field, by record number.
struct TTableColumn {
  TFieldDef Def;
  std::vector<std::string> Texts;       // ftWideString
  std::vector<double> Numbers;          // ftFloat
  std::vector<std::uint8_t> Booleans;   // ftBoolean
  std::vector<std::uint8_t> Nulls;      // 1 where the value is null

  bool IsNull(std::size_t row) const { return Nulls[row] != 0; }
  TFieldValue Value(std::size_t row) const;
};

class TMemoryTable;

// A field of a table, by position; reads and writes the current record of its table. A field
// that was asked for by a name the table does not have is invalid: it reads as null and
// refuses every write.
class TField {
public:
  TField() = default;
  TField(TMemoryTable* table, int index) : Table(table), Index(index) {}

  bool Valid() const;
  int FieldNo() const { return Index; }
  const std::string& FieldName() const;
  TFieldType DataType() const;
  int Size() const;

  bool IsNull() const;
  TFieldValue Value() const;
  std::string AsString() const;
  bool AsBoolean() const;
  double AsFloat() const;
  std::int64_t AsInteger() const;

  bool SetValue(const TFieldValue& value);
  bool SetAsString(const std::string& value);
  bool SetAsBoolean(bool value);
  bool SetAsFloat(double value);
  bool SetAsInteger(std::int64_t value);
  bool Clear();  // makes the value null
  bool Assign(const TField& source);  // copies the source's current value

private:
  TMemoryTable* Table = nullptr;
  int Index = -1;
};

class TMemoryTable {
public:
  TMemoryTable() = default;
  TMemoryTable(const TMemoryTable&) = delete;
  TMemoryTable& operator=(const TMemoryTable&) = delete;

  // --- Structure. The definitions take effect with CreateDataSet.
  std::vector<TFieldDef> FieldDefs;
  std::vector<TIndexDef> IndexDefs;

  // Clears the field definitions, the index definitions and the active index name.
  void ClearDefinitions();
  void AddFieldDef(const std::string& name, TFieldType type, int size = 0);
  void AddIndexDef(const std::string& name, const std::string& fields, const std::string& descFields = "");
  // Closes the table and drops its fields, records and filter.
  void ClearFields();
  // Removes every record; fields, index and filter stay.
  void EmptyDataSet();
  // Replaces fields and records by empty fields made from FieldDefs, activates the index
  // named IndexName() (if any) and opens the table. Fails, leaving the table closed without
  // fields, when a field name is empty or repeated (letter case ignored) or the active index
  // is not defined or names a missing field.
  bool CreateDataSet();

  // --- The active index: records are read in its order (ties in their own order).
  const std::string& IndexName() const { return ActiveIndexName; }
  // An empty name reads the records in their own order. Fails for a name that is not
  // defined or an index over a missing field; the active index then stays as it was.
  bool SetIndexName(const std::string& name);

  // --- Equality filter: only records that match every condition are read and counted.
  bool SetFilter(const std::vector<TFieldFilter>& filter);  // false for a missing field
  void ClearFilter();
  bool Filtered() const { return !Filter.empty(); }

  // --- Opening and the cursor.
  void Open();   // opens and moves to the first record; keeps the records of a closed table
  void Close();  // cancels a pending edit
  bool Active() const { return State != dsInactive; }
  TDataSetState DataSetState() const { return State; }
  void First();
  void Next();
  bool Eof() const;
  std::size_t RecordCount() const;  // records that the filter lets through
  std::size_t RecNo() const;        // position of the current record, from 0

  // --- Editing. Append adds a record at the end, Insert one before the current record;
  // both and Edit start an edit that Post stores and Cancel drops. Delete removes the
  // current record; the next one becomes current. Each fails while the table is closed.
  bool Append();
  bool Insert();
  bool Edit();
  bool Post();
  void Cancel();
  bool Delete();

  // --- Fields.
  std::size_t FieldCount() const { return Columns.size(); }
  int FieldIndex(std::string_view name) const;  // -1 when missing; letter case ignored
  TField Fields(std::size_t index) { return TField(this, static_cast<int>(index)); }
  TField FieldByName(std::string_view name) { return TField(this, FieldIndex(name)); }
  const TFieldDef& FieldDefOf(std::size_t index) const { return Columns[index].Def; }
  std::vector<std::string> FieldNames() const;

  // Values of the current record (the pending edit while editing); null at the end.
  TFieldValue Value(std::size_t field) const;
  bool IsNull(std::size_t field) const;
  std::string AsString(std::size_t field) const;
  bool SetValue(std::size_t field, const TFieldValue& value);  // only while editing

  // --- Direct access for bulk work (loading, copying results), bypassing the cursor.
  const TTableColumn& Column(std::size_t field) const { return Columns[field]; }
  // Record numbers in reading order (index and filter applied).
  const std::vector<std::uint32_t>& RecordIds() const;
  // Appends a record with every field null to an open, browsing table; returns its number.
  std::uint32_t AppendBlankRecord();
  // Sets one value of a record; converts like SetValue. False for a value the field cannot take.
  bool SetCell(std::uint32_t record, std::size_t field, const TFieldValue& value);
  // Copies one value from a field of the same type in another table (or this one).
  void CopyCell(std::uint32_t record, std::size_t field, const TTableColumn& source, std::uint32_t sourceRecord);

  // Text of a value: texts as they are, numbers as CSS number text, Booleans "True" or
  // "False", null as an empty text.
  static std::string ValueText(const TFieldValue& value);

private:
  friend class TField;
  static constexpr std::size_t NoRecord = static_cast<std::size_t>(-1);

  struct TIndexKey {
    std::size_t Field;
    bool Descending;
  };

  std::vector<TTableColumn> Columns;
  std::uint32_t RecordTotal = 0;          // records ever stored, deleted ones included
  std::vector<std::uint32_t> Order;       // live records in their own order
  std::string ActiveIndexName;
  std::vector<TIndexKey> IndexKeys;       // of the active index
  std::vector<std::pair<std::size_t, TFieldValue>> Filter;  // resolved filter
  mutable std::vector<std::uint32_t> View;  // Order with index and filter applied
  mutable bool ViewDirty = false;
  mutable std::size_t Cursor = 0;          // position in the reading order
  mutable std::size_t CursorRecord = NoRecord;  // record to find again after a change of order

  TDataSetState State = dsInactive;
  std::vector<TFieldValue> Buffer;  // the pending edit
  std::uint32_t EditRecord = 0;     // record being edited (dsEdit)
  std::size_t InsertAt = 0;         // position in Order for dsInsert
  bool InsertAtEnd = true;

  bool UsesView() const { return !IndexKeys.empty() || !Filter.empty(); }
  const std::vector<std::uint32_t>& Reading() const;
  void Invalidate(std::size_t keepRecord);
  bool ResolveIndex(const std::string& name, std::vector<TIndexKey>& keys) const;
  bool Matches(std::uint32_t record) const;
  bool Less(std::uint32_t a, std::uint32_t b) const;
  std::size_t CurrentRecord() const;  // NoRecord at the end
  void StoreValue(std::uint32_t record, std::size_t field, const TFieldValue& value);
  bool Convert(std::size_t field, const TFieldValue& value, TFieldValue& converted) const;
};

}  // namespace zindora

/*
 * Holds a table in memory column by column and reads it through a cursor. Record numbers index
 * every column vector and never change; Order lists the live records, and Reading() lazily
 * rebuilds View from Order whenever an index or filter is active and ViewDirty is set, then finds
 * the kept record (CursorRecord) again. Edits collect in Buffer under the dsEdit or dsInsert state
 * and reach the columns only on Post. TField forwards each read and write to its table's current
 * record, while AppendBlankRecord, SetCell and CopyCell write records directly and only mark the
 * view for rebuilding.
 */
#include "core/data/memory_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/css_number.h"
#include "core/base/format_settings.h"
#include "core/base/number_text.h"
#include "core/base/ascii_text.h"

namespace zindora {

namespace {

// Parses stored text as numbers with "." as the decimal separator, whatever the user's settings
// are; TField::AsFloat and Convert use it.
const TFormatSettings PointFormat{'.', ':'};

// Splits a ";"-separated name list and drops empty pieces: "A;;B;" gives A and B, and an empty
// text gives none. The loop runs while start <= size so the piece after the last ";" is taken too,
// and a missing ";" ends the piece at the text's end.
std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    if (end > start) names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Order of two values of one column: null first, then by value.
int CompareCells(const TTableColumn& c, std::uint32_t a, std::uint32_t b) {
  // Two nulls are equal and a null sorts before any value; texts compare byte by byte with letter
  // case, numbers with <, and Booleans by their stored 0/1, so false comes before true.
  const bool nullA = c.IsNull(a);
  const bool nullB = c.IsNull(b);
  if (nullA || nullB) return nullA == nullB ? 0 : (nullA ? -1 : 1);
  switch (c.Def.DataType) {
    case ftWideString: {
      const int r = c.Texts[a].compare(c.Texts[b]);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case ftFloat:
      return c.Numbers[a] < c.Numbers[b] ? -1 : (c.Numbers[b] < c.Numbers[a] ? 1 : 0);
    case ftBoolean:
      return static_cast<int>(c.Booleans[a]) - static_cast<int>(c.Booleans[b]);
  }
  return 0;
}

std::int64_t RoundToInteger(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return std::llround(v);
}

}  // namespace

// A value outside the three enumerators falls back to "WideString".
const char* FieldTypeName(TFieldType type) {
  switch (type) {
    case ftWideString: return "WideString";
    case ftFloat: return "Float";
    case ftBoolean: return "Boolean";
  }
  return "WideString";
}

// The null mark wins over whatever the typed vector holds at that row; Booleans stored as 0/1
// bytes come back as bool.
TFieldValue TTableColumn::Value(std::size_t row) const {
  if (IsNull(row)) return {};
  switch (Def.DataType) {
    case ftWideString: return Texts[row];
    case ftFloat: return Numbers[row];
    case ftBoolean: return Booleans[row] != 0;
  }
  return {};
}

// ---------------------------------------------------------------------------------------
// TField

bool TField::Valid() const { return Table && Index >= 0 && static_cast<std::size_t>(Index) < Table->Columns.size(); }

// The static empty string lets an invalid field return a reference, just as a valid one does.
const std::string& TField::FieldName() const {
  static const std::string none;
  return Valid() ? Table->Columns[Index].Def.Name : none;
}

TFieldType TField::DataType() const { return Valid() ? Table->Columns[Index].Def.DataType : ftWideString; }
int TField::Size() const { return Valid() ? Table->Columns[Index].Def.Size : 0; }
bool TField::IsNull() const { return IsNullValue(Value()); }
// Goes through TMemoryTable::Value. While the table is editing this reads the pending buffer, and
// past the last record it reads null.
TFieldValue TField::Value() const { return Valid() ? Table->Value(Index) : TFieldValue{}; }
std::string TField::AsString() const { return TMemoryTable::ValueText(Value()); }

// Text counts as true when its first character is T, t, Y or y ("True", "yes"), so "1" and an
// empty text are false. A number is true when it is not zero, and null is false.
bool TField::AsBoolean() const {
  const TFieldValue v = Value();
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  if (const auto* d = std::get_if<double>(&v)) return *d != 0;
  if (const auto* s = std::get_if<std::string>(&v)) {
    const char c = s->empty() ? '\0' : (*s)[0];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
  }
  return false;
}

// Text is parsed with "." as the decimal separator; text that is not a number gives 0, and so does
// null.
double TField::AsFloat() const {
  const TFieldValue v = Value();
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (const auto* s = std::get_if<std::string>(&v)) return TryStrToFloat(*s, PointFormat).value_or(0);
  return 0;
}

// Rounds the float reading, so the text "2.5" gives 3.
std::int64_t TField::AsInteger() const { return RoundToInteger(AsFloat()); }

// Fails for an invalid field. Through the table it also fails while no edit is pending, or when
// the value cannot be converted to the field's type.
bool TField::SetValue(const TFieldValue& value) { return Valid() && Table->SetValue(Index, value); }
bool TField::SetAsString(const std::string& value) { return SetValue(value); }
bool TField::SetAsBoolean(bool value) { return SetValue(value); }
bool TField::SetAsFloat(double value) { return SetValue(value); }
// The table has no integer type, so the value is stored as a double.
bool TField::SetAsInteger(std::int64_t value) { return SetValue(static_cast<double>(value)); }
bool TField::Clear() { return SetValue(TFieldValue{}); }
bool TField::Assign(const TField& source) { return SetValue(source.Value()); }

// ---------------------------------------------------------------------------------------
// Structure

void TMemoryTable::ClearDefinitions() {
  FieldDefs.clear();
  IndexDefs.clear();
  // The current record is taken while the old index keys still order the view, so the cursor finds
  // the same record again in the unsorted order.
  if (!IndexKeys.empty()) Invalidate(CurrentRecord());
  ActiveIndexName.clear();
  IndexKeys.clear();
}

void TMemoryTable::AddFieldDef(const std::string& name, TFieldType type, int size) {
  // Only text fields keep a width; the other types store 0.
  FieldDefs.push_back(TFieldDef{name, type, type == ftWideString ? size : 0});
}

void TMemoryTable::AddIndexDef(const std::string& name, const std::string& fields, const std::string& descFields) {
  IndexDefs.push_back(TIndexDef{name, fields, descFields});
}

// Filter conditions hold column positions, so they go with the columns. FieldDefs and IndexDefs
// stay for the next CreateDataSet.
void TMemoryTable::ClearFields() {
  Close();
  Columns.clear();
  RecordTotal = 0;
  Order.clear();
  IndexKeys.clear();
  Filter.clear();
  View.clear();
  ViewDirty = false;
  Cursor = 0;
  CursorRecord = NoRecord;
}

// Record numbers restart at 0 because the column vectors are emptied; the table stays open in
// browse state.
void TMemoryTable::EmptyDataSet() {
  Cancel();
  for (TTableColumn& c : Columns) {
    c.Texts.clear();
    c.Numbers.clear();
    c.Booleans.clear();
    c.Nulls.clear();
  }
  RecordTotal = 0;
  Order.clear();
  View.clear();
  ViewDirty = false;
  Cursor = 0;
  CursorRecord = NoRecord;
}

bool TMemoryTable::CreateDataSet() {
  // ClearFields runs first, so every failure below leaves the table closed and without fields.
  ClearFields();
  // Rejects an empty name, or a name equal to an earlier one when ASCII letter case is ignored, so
  // "Name" and "NAME" together fail.
  for (std::size_t i = 0; i < FieldDefs.size(); ++i) {
    if (FieldDefs[i].Name.empty()) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (SameTextAscii(FieldDefs[i].Name, FieldDefs[j].Name)) return false;
  }
  for (const TFieldDef& def : FieldDefs) {
    TTableColumn column;
    column.Def = def;
    Columns.push_back(std::move(column));
  }
  // The index is resolved only after the columns exist, since ResolveIndex looks fields up among
  // Columns.
  if (!ActiveIndexName.empty() && !ResolveIndex(ActiveIndexName, IndexKeys)) {
    ClearFields();
    return false;
  }
  // ClearFields left the table inactive, so Open takes effect and moves to the first record.
  Open();
  return true;
}

std::vector<std::string> TMemoryTable::FieldNames() const {
  std::vector<std::string> names;
  names.reserve(Columns.size());
  for (const TTableColumn& c : Columns) names.push_back(c.Def.Name);
  return names;
}

// Returns the first match with ASCII case ignored; after CreateDataSet no two columns can match
// one name.
int TMemoryTable::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (SameTextAscii(Columns[i].Def.Name, name)) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------------------------------
// Index and filter

bool TMemoryTable::ResolveIndex(const std::string& name, std::vector<TIndexKey>& keys) const {
  // Index names match with case ignored. Every name in Fields must be a column, and a DescFields
  // name only marks a key already present, so a name outside Fields is ignored. Example: Fields
  // "City;Name" with DescFields "name" gives City ascending, then Name descending.
  const auto def = std::find_if(IndexDefs.begin(), IndexDefs.end(),
                                [&](const TIndexDef& d) { return SameTextAscii(d.Name, name); });
  if (def == IndexDefs.end()) return false;
  std::vector<TIndexKey> result;
  for (const std::string& field : SplitNames(def->Fields)) {
    const int index = FieldIndex(field);
    if (index < 0) return false;
    result.push_back(TIndexKey{static_cast<std::size_t>(index), false});
  }
  for (const std::string& field : SplitNames(def->DescFields)) {
    for (TIndexKey& key : result)
      if (SameTextAscii(Columns[key.Field].Def.Name, field)) key.Descending = true;
  }
  // The caller's keys change only on success.
  keys = std::move(result);
  return true;
}

bool TMemoryTable::SetIndexName(const std::string& name) {
  // Without fields the name waits for CreateDataSet, which resolves it.
  std::vector<TIndexKey> keys;
  // Without columns the name is stored with no keys, since there are no fields yet to resolve it
  // against.
  if (!name.empty() && !Columns.empty() && !ResolveIndex(name, keys)) return false;
  // Taken before the keys change, so that the cursor stays on the same record in the new order.
  const std::size_t keep = CurrentRecord();
  ActiveIndexName = name;
  IndexKeys = std::move(keys);
  Invalidate(keep);
  return true;
}

bool TMemoryTable::SetFilter(const std::vector<TFieldFilter>& filter) {
  std::vector<std::pair<std::size_t, TFieldValue>> resolved;
  for (const TFieldFilter& f : filter) {
    // Each condition needs an existing field and a value that converts to that field's type; "abc"
    // for a Float field fails. On any failure the old filter stays.
    const int index = FieldIndex(f.FieldName);
    if (index < 0) return false;
    TFieldValue value;
    if (!Convert(static_cast<std::size_t>(index), f.Value, value)) return false;
    resolved.emplace_back(static_cast<std::size_t>(index), std::move(value));
  }
  Filter = std::move(resolved);
  // Unlike a change of index, a new filter moves the cursor to the first record read.
  ViewDirty = true;
  CursorRecord = NoRecord;
  Cursor = 0;
  return true;
}

void TMemoryTable::ClearFilter() {
  // Keeps the current record current across the change.
  if (Filter.empty()) return;
  const std::size_t keep = CurrentRecord();
  Filter.clear();
  Invalidate(keep);
}

bool TMemoryTable::Matches(std::uint32_t record) const {
  for (const auto& [field, value] : Filter) {
    // Filter values were converted to the column's own type, so the variant comparison compares
    // values exactly. A null cell differs from every value, and a null condition rejects every
    // record.
    if (Columns[field].Value(record) != value || IsNullValue(value)) return false;
  }
  return true;
}

bool TMemoryTable::Less(std::uint32_t a, std::uint32_t b) const {
  // Lexicographic over the keys: the first key that differs decides, negated for a descending key.
  // Equal records give false, so std::stable_sort keeps them in their Order sequence.
  for (const TIndexKey& key : IndexKeys) {
    int r = CompareCells(Columns[key.Field], a, b);
    if (key.Descending) r = -r;
    if (r != 0) return r < 0;
  }
  return false;
}

// Returns the reading order for the cursor. Without index or filter that is Order itself, and a
// pending CursorRecord only needs to be looked up. Otherwise a dirty View is rebuilt by filtering
// Order and sorting it stably, and the kept record is found again; a kept record that no longer
// passes gives the end position. Members are mutable so that const readers such as Eof can rebuild
// lazily.
const std::vector<std::uint32_t>& TMemoryTable::Reading() const {
  if (!UsesView()) {
    if (CursorRecord != NoRecord) {
      const auto it = std::find(Order.begin(), Order.end(), static_cast<std::uint32_t>(CursorRecord));
      Cursor = static_cast<std::size_t>(it - Order.begin());
      CursorRecord = NoRecord;
    }
    // Clamps a cursor that lies past the records to the end position, Order.size().
    if (Cursor > Order.size()) Cursor = Order.size();
    return Order;
  }
  if (ViewDirty) {
    View.clear();
    View.reserve(Order.size());
    for (const std::uint32_t r : Order)
      if (Filter.empty() || Matches(r)) View.push_back(r);
    if (!IndexKeys.empty())
      std::stable_sort(View.begin(), View.end(), [this](std::uint32_t a, std::uint32_t b) { return Less(a, b); });
    ViewDirty = false;
    if (CursorRecord != NoRecord) {
      const auto it = std::find(View.begin(), View.end(), static_cast<std::uint32_t>(CursorRecord));
      Cursor = static_cast<std::size_t>(it - View.begin());
    } else if (Cursor > View.size()) {
      Cursor = View.size();
    }
    CursorRecord = NoRecord;
  }
  return View;
}

// Marks the view for rebuilding and names the record the cursor should land on; the rebuild
// happens on the next Reading call.
void TMemoryTable::Invalidate(std::size_t keepRecord) {
  ViewDirty = true;
  CursorRecord = keepRecord;
  if (keepRecord == NoRecord) Cursor = NoRecord;  // stays at the end
}

const std::vector<std::uint32_t>& TMemoryTable::RecordIds() const { return Reading(); }

// ---------------------------------------------------------------------------------------
// Cursor

void TMemoryTable::Open() {
  // An open table keeps its cursor.
  if (State != dsInactive) return;
  State = dsBrowse;
  First();
}

void TMemoryTable::Close() {
  State = dsInactive;
  // Dropping the buffer loses a pending edit; the records stay.
  Buffer.clear();
}

void TMemoryTable::First() {
  // Any pending rebuild runs before the cursor is set, so it cannot move the cursor afterwards.
  Reading();
  Cursor = 0;
  CursorRecord = NoRecord;
}

void TMemoryTable::Next() {
  // A pending edit is stored first; at the end the cursor stays where it is.
  if (State == dsEdit || State == dsInsert) Post();
  const auto& r = Reading();
  if (Cursor < r.size()) ++Cursor;
}

// A closed table always reads as being at its end.
bool TMemoryTable::Eof() const { return State == dsInactive || Cursor >= Reading().size(); }
std::size_t TMemoryTable::RecordCount() const { return Reading().size(); }
std::size_t TMemoryTable::RecNo() const {
  // Lets a pending rebuild move Cursor onto the kept record before the position is reported.
  Reading();
  return Cursor;
}

// Returns a record number, not a position.
std::size_t TMemoryTable::CurrentRecord() const {
  if (State == dsInactive) return NoRecord;
  const auto& r = Reading();
  return Cursor < r.size() ? r[Cursor] : NoRecord;
}

// ---------------------------------------------------------------------------------------
// Editing

bool TMemoryTable::Append() {
  if (State == dsInactive) return false;
  // A pending edit or insert is posted before the new one starts; the new buffer is all null.
  if (State != dsBrowse && !Post()) return false;
  Buffer.assign(Columns.size(), TFieldValue{});
  InsertAtEnd = true;
  State = dsInsert;
  return true;
}

bool TMemoryTable::Insert() {
  if (State == dsInactive) return false;
  if (State != dsBrowse && !Post()) return false;
  // The new record goes before the current record's place in Order, the records' own order; with
  // an index, the view's sorting then decides where it is read. At the end of the records it is
  // appended instead.
  const std::size_t current = CurrentRecord();
  InsertAtEnd = current == NoRecord;
  if (!InsertAtEnd) {
    InsertAt = static_cast<std::size_t>(std::find(Order.begin(), Order.end(), current) - Order.begin());
  }
  Buffer.assign(Columns.size(), TFieldValue{});
  State = dsInsert;
  return true;
}

bool TMemoryTable::Edit() {
  // A pending edit or insert continues unchanged.
  if (State == dsEdit || State == dsInsert) return true;
  if (State != dsBrowse) return false;
  const std::size_t current = CurrentRecord();
  if (current == NoRecord) return false;
  Buffer.clear();
  // The buffer starts as a copy of the current values, so fields that are not set keep their
  // values.
  for (const TTableColumn& c : Columns) Buffer.push_back(c.Value(current));
  EditRecord = static_cast<std::uint32_t>(current);
  State = dsEdit;
  return true;
}

bool TMemoryTable::Post() {
  if (State == dsBrowse) return true;
  if (State == dsInactive) return false;
  if (State == dsEdit) {
    // With an index or filter the change may move the record or drop it from the view, so the view
    // is rebuilt around it. Otherwise order and cursor are unchanged.
    for (std::size_t f = 0; f < Columns.size(); ++f) StoreValue(EditRecord, f, Buffer[f]);
    if (UsesView()) Invalidate(EditRecord);
  } else {
    // The new record takes the next number, and every column grows by one null slot before the
    // buffer's values are stored.
    const std::uint32_t record = RecordTotal++;
    for (std::size_t f = 0; f < Columns.size(); ++f) {
      TTableColumn& c = Columns[f];
      c.Nulls.push_back(1);
      switch (c.Def.DataType) {
        case ftWideString: c.Texts.emplace_back(); break;
        case ftFloat: c.Numbers.push_back(0); break;
        case ftBoolean: c.Booleans.push_back(0); break;
      }
      StoreValue(record, f, Buffer[f]);
    }
    std::size_t position = Order.size();
    // Example: with InsertAt 2 and Order [0,1,2,3], the new record 5 gives [0,1,5,2,3], and
    // without a view the cursor is 2, on the new record. With a view the rebuild finds the new
    // record; if the filter rejects it, the cursor goes to the end.
    if (InsertAtEnd || InsertAt >= Order.size()) {
      Order.push_back(record);
    } else {
      position = InsertAt;
      Order.insert(Order.begin() + static_cast<std::ptrdiff_t>(InsertAt), record);
    }
    if (UsesView()) {
      Invalidate(record);
    } else {
      Cursor = position;
      CursorRecord = NoRecord;
    }
  }
  Buffer.clear();
  State = dsBrowse;
  return true;
}

void TMemoryTable::Cancel() {
  // An inserted record does not exist before Post, so dropping the buffer is all that is needed.
  if (State == dsEdit || State == dsInsert) State = dsBrowse;
  Buffer.clear();
}

bool TMemoryTable::Delete() {
  if (State == dsInactive) return false;
  // Deleting a pending insert only drops it and counts as success. A pending edit is discarded,
  // not posted.
  if (State == dsInsert) {
    Cancel();
    return true;
  }
  Cancel();
  const auto& reading = Reading();
  if (Cursor >= reading.size()) return false;
  // The record's values stay in the columns and RecordTotal still counts it; it only leaves the
  // reading order. Cursor is unchanged, so the following record becomes current.
  const std::uint32_t record = reading[Cursor];
  if (UsesView()) {
    // View is trimmed in place, which spares a rebuild, and Order loses the same record.
    View.erase(View.begin() + static_cast<std::ptrdiff_t>(Cursor));
    Order.erase(std::find(Order.begin(), Order.end(), record));
  } else {
    Order.erase(Order.begin() + static_cast<std::ptrdiff_t>(Cursor));
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Values

bool TMemoryTable::Convert(std::size_t field, const TFieldValue& value, TFieldValue& converted) const {
  // Null fits every type. Non-text values become text through ValueText, so true gives "True". A
  // number field accepts Booleans as 1 or 0 and text written with ".", so "1,5" fails. A Boolean
  // field accepts a number as "not zero" and only the texts "true" or "false" in any letter case,
  // so "yes" fails.
  if (IsNullValue(value)) {
    converted = TFieldValue{};
    return true;
  }
  switch (Columns[field].Def.DataType) {
    case ftWideString:
      converted = std::holds_alternative<std::string>(value) ? value : TFieldValue(ValueText(value));
      return true;
    case ftFloat:
      if (const auto* d = std::get_if<double>(&value)) {
        converted = *d;
      } else if (const auto* b = std::get_if<bool>(&value)) {
        converted = *b ? 1.0 : 0.0;
      } else {
        const auto number = TryStrToFloat(std::get<std::string>(value), PointFormat);
        if (!number) return false;
        converted = *number;
      }
      return true;
    case ftBoolean:
      if (const auto* b = std::get_if<bool>(&value)) {
        converted = *b;
      } else if (const auto* d = std::get_if<double>(&value)) {
        converted = *d != 0;
      } else {
        const std::string& s = std::get<std::string>(value);
        if (SameTextAscii(s, "true")) converted = true;
        else if (SameTextAscii(s, "false")) converted = false;
        else return false;
      }
      return true;
  }
  // Reached only for a type outside the enum.
  return false;
}

void TMemoryTable::StoreValue(std::uint32_t record, std::size_t field, const TFieldValue& value) {
  TTableColumn& c = Columns[field];
  // Expects a value already converted to the field's type, since std::get throws otherwise. A null
  // text slot is cleared, while number and Boolean slots keep their old contents behind the null
  // mark.
  if (IsNullValue(value)) {
    c.Nulls[record] = 1;
    if (c.Def.DataType == ftWideString) c.Texts[record].clear();
    return;
  }
  c.Nulls[record] = 0;
  switch (c.Def.DataType) {
    case ftWideString: c.Texts[record] = std::get<std::string>(value); break;
    case ftFloat: c.Numbers[record] = std::get<double>(value); break;
    case ftBoolean: c.Booleans[record] = std::get<bool>(value) ? 1 : 0; break;
  }
}

TFieldValue TMemoryTable::Value(std::size_t field) const {
  // A closed table, or a field out of range, reads as null.
  if (field >= Columns.size() || State == dsInactive) return {};
  // Pending edits are read from the buffer, so values set before Post are visible.
  if (State == dsEdit || State == dsInsert) return Buffer[field];
  const std::size_t record = CurrentRecord();
  return record == NoRecord ? TFieldValue{} : Columns[field].Value(record);
}

bool TMemoryTable::IsNull(std::size_t field) const { return IsNullValue(Value(field)); }
std::string TMemoryTable::AsString(std::size_t field) const { return ValueText(Value(field)); }

bool TMemoryTable::SetValue(std::size_t field, const TFieldValue& value) {
  // Works only while editing; the buffer keeps its old value when conversion fails.
  if (field >= Columns.size() || (State != dsEdit && State != dsInsert)) return false;
  TFieldValue converted;
  if (!Convert(field, value, converted)) return false;
  Buffer[field] = std::move(converted);
  return true;
}

std::string TMemoryTable::ValueText(const TFieldValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  // Numbers go through CssNumber, and null gives an empty text.
  if (const auto* d = std::get_if<double>(&value)) return CssNumber(*d);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  return {};
}

// ---------------------------------------------------------------------------------------
// Bulk access

std::uint32_t TMemoryTable::AppendBlankRecord() {
  // Bypasses the edit buffer and the state; the new record goes to the end of Order.
  const std::uint32_t record = RecordTotal++;
  for (TTableColumn& c : Columns) {
    c.Nulls.push_back(1);
    switch (c.Def.DataType) {
      case ftWideString: c.Texts.emplace_back(); break;
      case ftFloat: c.Numbers.push_back(0); break;
      case ftBoolean: c.Booleans.push_back(0); break;
    }
  }
  // Keeps the record under the cursor, so a view rebuild that takes in the new record does not
  // move the cursor; when the view is already dirty, its pending record stays. Without a view,
  // appending at the end shifts no positions.
  if (UsesView() && !ViewDirty) Invalidate(Cursor < View.size() ? View[Cursor] : NoRecord);
  Order.push_back(record);
  return record;
}

bool TMemoryTable::SetCell(std::uint32_t record, std::size_t field, const TFieldValue& value) {
  // Record numbers are checked against RecordTotal, not against Order.
  if (field >= Columns.size() || record >= RecordTotal) return false;
  TFieldValue converted;
  if (!Convert(field, value, converted)) return false;
  StoreValue(record, field, converted);
  // A changed value may change the sorting or the filtering, so the view is marked for rebuilding
  // around the current record.
  if (UsesView() && !ViewDirty) Invalidate(Cursor < View.size() ? View[Cursor] : NoRecord);
  return true;
}

void TMemoryTable::CopyCell(std::uint32_t record, std::size_t field, const TTableColumn& source,
                            std::uint32_t sourceRecord) {
  if (field >= Columns.size() || record >= RecordTotal) return;
  TTableColumn& c = Columns[field];
  // Differing types go through SetCell's conversion; if it fails, the cell stays unchanged and
  // nothing is reported.
  if (c.Def.DataType != source.Def.DataType) {
    SetCell(record, field, source.Value(sourceRecord));
    return;
  }
  // With the same type, the null mark and the stored slot are copied as they are, without
  // conversion.
  c.Nulls[record] = source.Nulls[sourceRecord];
  switch (c.Def.DataType) {
    case ftWideString: c.Texts[record] = source.Texts[sourceRecord]; break;
    case ftFloat: c.Numbers[record] = source.Numbers[sourceRecord]; break;
    case ftBoolean: c.Booleans[record] = source.Booleans[sourceRecord]; break;
  }
  if (UsesView() && !ViewDirty) Invalidate(Cursor < View.size() ? View[Cursor] : NoRecord);
}

}  // namespace zindora

#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_source.h"
#include "core/data/memory_table.h"
#include "core/model/set_result.h"
#include "core/model/inspector_item_id.h"

namespace zindora {

class TObjectInspector;
class TWDataSource;
class TWObject;
class TWPosPageObject;

// The direction of a sorted data view (stored as 0 and 1).
enum TSortOrder : int { soAsc, soDesc };

// One filter condition a follower takes from a member of its predecessor chain: the records
// whose FieldName equals the member's current value.
struct TDataFilter {
  TWPosPageObject* DisplayObject = nullptr;  // the chain member
  std::string FieldName;                     // its filter field
  TFieldType FieldType = ftWideString;       // that field's type in the view's source table
  std::string Value;                         // the member's WFieldValue
};

// What a binding asks of the data kind that owns it.
class TDataViewOwner {
public:
  virtual ~TDataViewOwner() = default;
  // Rebuilds the design preview from the source's rows and tells the views.
  virtual void SetVisComp() = 0;
  // The selected entry of a list box, radio group or menu entry; none for other kinds.
  virtual int* ItemIndexField() { return nullptr; }
};

// A preview entry: the text shown and the text a browser sorts by (the value's own text, for a
// Boolean "true" or "false"), so editor and browser order entries alike.
struct TPreviewValue {
  std::string Text;
  std::string SortKey;
};

// The data binding of a data view: its data source, its place in a chain of views, its data
// fields and its current value. Every data kind but the data table and the data menu structure
// owns one (the owner's WDataView points to it).
//
// Links are kept in step both ways, so freeing any object of a chain in any order leaves no
// other object pointing at it: a view with a data source stands in that source's WDataObjects,
// a follower in its predecessor's WNextDataObjectList; a view that may precede others stands in
// its page's WPrevDataObjectList.
class TWDataView {
public:
  // `owner` is the component, `hooks` the same object's kind operations.
  TWDataView(TWPosPageObject& owner, TDataViewOwner& hooks, bool canBePrev, bool multipleRecords, int dataFields);
  // A view that may precede others enters its page's WPrevDataObjectList under its name.
  void Register();
  // Clears the followers (their ClearNext), leaves the predecessor and the source, and takes
  // the owner out of the page's lists.
  ~TWDataView();
  TWDataView(const TWDataView&) = delete;
  TWDataView& operator=(const TWDataView&) = delete;

  TWPosPageObject* WParent;
  TWDataSource* WDataSource = nullptr;  // for a follower the source of its chain; not owned
  std::string WDataSourceTempName;      // as read from a page file
  std::string WTrueText = "Ja";
  std::string WFalseText = "Nein";
  bool WCanBePrev;
  TWPosPageObject* WPrevDataObject = nullptr;  // not owned
  std::string WPrevDataObjectTempName;         // as read from a page file
  std::vector<std::pair<std::string, TWPosPageObject*>> WNextDataObjectList;  // direct followers
  std::vector<std::string> WDataFields;  // 1 entry; 2 for a menu entry; 3 for a bar chart
  std::string WFieldValue;
  std::vector<std::string> WFieldList;  // pick list of the data-field rows
  std::vector<TDataFilter> WFilterList;
  bool WMultipleRecords;
  bool WUnique = true;
  bool WSorted = false;
  std::vector<std::string> WSortOrderList{"aufsteigend", "absteigend"};
  TSortOrder WSortOrder = soAsc;
  bool WSelectFirst = false;
  bool WAfterLoad = false;  // read from a file and not yet previewed
  // The entries the preview of a list box or radio group shows.
  std::vector<std::string> WValues;

  TDataViewOwner& Hooks() const { return *Owner; }
  // The binding of another data view; none for components without one.
  static TWDataView* Of(TWObject* component);

  // Whether the source has rows to show: a table or statement and an open table.
  bool HasData() const;
  // A data field by position, empty when there is none.
  const std::string& DataField(std::size_t index) const;
  // The type of a field in the source's table; text when the source does not have it.
  TFieldType FieldType(const std::string& field) const;
  bool HasField(const std::string& field) const;

  // The chaining.
  // WFilterList from the predecessor chain: one filter for each member with a selection.
  void SetFilter();
  // The filters as a filter expression: "[f] = 'v'" for texts, "[f] = v" otherwise, joined by
  // " and ".
  std::string GetFilterString() const;
  // Whether `candidate` follows `start`, directly or further down.
  static bool IsFollower(const TWPosPageObject* candidate, const TWPosPageObject& start);
  // Detaches the followers of `view` and theirs: each loses predecessor, source, data fields,
  // value, field list and filters and is redrawn.
  static void ClearNextDataObjects(TWPosPageObject& view);
  // The first half of the owner's ClearNext: every follower's ClearNext (which clears it and
  // its own followers); the owner then clears itself.
  void ClearFollowers();
  // Removes `follower` from the follower list.
  void ClearFromPrev(TWObject* follower);
  // Takes the owner out of the page's lists and out of its source's views.
  void ClearSelf();
  // The binding forgets source, predecessor, names, value, fields, filters and followers; the
  // owner stays in its page's lists (it is still on the page) but no longer feeds the page as its
  // data menu entry.
  void Clear();

  // The owner takes the name `n`: the entries that list it follow.
  void Renamed(const std::string& n);
  // Makes `source` the view's source (none: no source), keeping the source's view list in step.
  void JoinSource(TWDataSource* source);
  // Makes `prev` the predecessor (none: no predecessor), keeping the follower lists in step.
  void JoinPrev(TWPosPageObject* prev);

  // Redraws the owner and, after it, every follower and theirs.
  void RefreshChain();
  // The user selected entry `index` of a list box's or radio group's preview on the design
  // surface: the owner is redrawn with it, then its followers follow (UpdateFollowers). False
  // when nothing changed.
  bool SelectEntry(int index);
  // The cascade of a selection made on the design surface: text fields, text-entry areas, bar
  // charts and menu entries are redrawn; list boxes and radio groups go to their first entry and
  // pass that on.
  void UpdateFollowers();
  // Algorithm 12: the owner and every list box, radio group and menu entry that follows it.
  void SetNextVisComp();

  // Calls `visit` (table, record number) for each record of the source that the view's filters
  // let through, in the table's order; false (nothing visited) without data. Filters over a
  // field the table lacks let no record through.
  template <class F>
  bool ForEachRecord(F visit);
  // The text a value shows: the true or false text for Booleans, "[NULL]" for null, else its
  // text form.
  std::string DisplayText(const TFieldValue& value) const;
  // The value a browser sorts by.
  static std::string SortKey(const TFieldValue& value);

  // The previews shared by the kinds.
  // Text field and text-entry area: the first record's value (WFieldValue follows);
  // "[keine Datenquelle!]" without data.
  std::string SingleValuePreview();
  // List box and radio group: WValues and the selection.
  void ListPreview();
  // Sorting and uniqueness as the browser's fill functions do them.
  static std::vector<std::string> ArrangeValues(const std::vector<TPreviewValue>& values, bool unique, bool sorted,
                                                TSortOrder order);

  // The inspector rows of the binding for the owner's kind, and their setter (srIgnored for
  // rows the binding does not own).
  void AddRows(TObjectInspector& oi);
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi);

private:
  TDataViewOwner* Owner;
  TSetResult ChooseSource(const std::string& sv);
  TSetResult ChoosePrev(const std::string& sv);
  // Data fields by Algorithm 1 for the owner's kind.
  void DefaultDataFields();
  void ResetBinding();
  void LeaveLists();
  bool ApplyFilters(TMemoryTable& table) const;
};

// Rebuilds the preview of a data view (none for other objects).
void RefreshDataViewPreview(TWObject& view);

template <class F>
bool TWDataView::ForEachRecord(F visit) {
  if (!HasData()) return false;
  TMemoryTable& table = *WDataSource->WDataSet;
  if (WPrevDataObject) SetFilter();
  const bool filtered = WPrevDataObject && !WFilterList.empty();
  if (!filtered || ApplyFilters(table)) {
    const std::vector<std::uint32_t> records = table.RecordIds();
    for (const std::uint32_t record : records) visit(static_cast<const TMemoryTable&>(table), record);
  }
  if (filtered) table.ClearFilter();
  return true;
}

}  // namespace zindora

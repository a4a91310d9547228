#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/model/inspector_row.h"
#include "core/model/model_observer.h"
#include "core/model/set_result.h"

namespace zindora {

class TObjectInspector;
class TUiPort;
class TWObject;

// Where the inspector's commits go when the edit layer takes them: it commits the current row
// to the object as one edit of the object's window, then reads the rows back and beeps for a
// refused value as GetValueEditorItem does.
class TRowCommitRoute {
public:
  virtual ~TRowCommitRoute() = default;
  virtual TSetResult CommitRow(TObjectInspector& oi, TWObject& object) = 0;
};

// The model side of the object inspector: the rows of one object, sorted by caption, and
// the current line. The inspector window shows them and writes edited text into the
// current row before it commits the row to the object.
class TObjectInspector : public TModelSubject {
public:
  // `uiPort` sounds the beep of a rejected value; none in headless use.
  explicit TObjectInspector(TUiPort* uiPort = nullptr);
  TObjectInspector(const TObjectInspector&) = delete;
  TObjectInspector& operator=(const TObjectInspector&) = delete;

  // Shows the rows of `object` (its SetValueEditor) with the first line current.
  void Fill(TWObject& object);
  // Empties the inspector: no rows, no object, the first line current.
  void Clear();  // ClearObjectinspector

  // Inserts the row before the first row whose caption, lower-cased, is greater than the new
  // caption; appends it when there is none. Returns its line.
  int AddObjectinspectorItem(std::unique_ptr<TWObjectinspectorItem> item);
  // Makes and inserts a row; the reference stays valid until the rows are replaced.
  TWObjectinspectorItem& AddRow(TObjectInspectorItem id, std::string caption, std::string value);

  int Count() const { return static_cast<int>(Rows.size()); }
  TWObjectinspectorItem& Row(int line) { return *Rows.at(static_cast<std::size_t>(line)); }
  const TWObjectinspectorItem& Row(int line) const { return *Rows.at(static_cast<std::size_t>(line)); }
  int IndexOfRow(TObjectInspectorItem id) const;  // -1 when the object shows no such row
  TWObjectinspectorItem* FindRow(TObjectInspectorItem id);

  int CurrentLine() const { return Current; }
  void SetCurrentLine(int line) { Current = line; }
  bool SelectRow(TObjectInspectorItem id);  // makes the row of `id` current
  TWObjectinspectorItem* CurrentRow();       // none when the current line carries no row
  // The cell text of the current line; the view writes what the user typed or chose here.
  std::string CurrentValue() const;
  void SetCurrentValue(const std::string& value);
  // Sets the value of the first row of `id`; false when there is none.
  bool SetObjectsinspectorValueByItem(TObjectInspectorItem id, const std::string& value);

  // The object whose rows are shown.
  TWObject* Object() const { return Shown; }
  void SetObject(TWObject* object) { Shown = object; }
  // Forgets the object when it is about to be destroyed.
  void ObjectRemoved(const TWObject* object);

  // Commits the current row to the shown object: through the commit route when there is one,
  // else by the object's GetValueEditorItem.
  TSetResult Commit();
  // The route of every commit; none: the object applies the row itself. Not owned.
  void SetCommitRoute(TRowCommitRoute* route) { Route = route; }

  // Reads all rows of `object` again after a commit, keeping the current line on the same
  // property, so a refused value shows the previous one and values a setter changed follow.
  void ReadBack(TWObject& object);

  void Beep() const;

private:
  TUiPort* UiPort;
  TRowCommitRoute* Route = nullptr;
  std::vector<std::unique_ptr<TWObjectinspectorItem>> Rows;
  int Current = 0;
  TWObject* Shown = nullptr;
};

// Caption order of the inspector: both captions lower-cased, then compared by character.
bool CaptionLess(const std::string& a, const std::string& b);

}  // namespace zindora

#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/json_file_format.h"
#include "core/persistence/json_arena.h"
#include "core/persistence/json_item.h"

namespace zindora {

class TUiPort;

// Where and why reading a document failed.
struct TJSONParseError {
  size_t Line = 0;    // from 1; 0 when there was no text to read (unreadable file, no clipboard text)
  size_t Column = 0;  // from 1, in characters
  std::string Message;
};

// One document: the tree of the project, page and template files and of the clipboard form,
// with its builder and reader calls, its writer and its parser.
//
// The nodes, keys and strings that the document reads or builds are held by the document itself
// and dropped with it at once. A container's children lie in one block, so a pointer to a node
// (from a builder call, ActContainer or a container's Data) holds until a sibling is added after
// it or the document is cleared.
//
// Builder calls add to ActContainer; reader calls look at the direct children of ActContainer and
// take the first child with the key (case-sensitive). A reader call that fails leaves its output
// argument unchanged. Readers ask for keys in the order they were written, so a look-up starts
// after the child found last; which child it finds is the same as from the first. (Keys set
// on the children of ActContainer while reading it are seen once ActContainer is set again.)
//
// The JavaScript form wraps the JSON text into a template literal after the root's Key. So that a
// script evaluating the file gets exactly the JSON text, the writer doubles every backslash of the
// text (then puts a backslash before each backquote and each "${"), and marks such a text with a
// line continuation right after the opening brace; that marker cannot occur in the earlier layout,
// where only backquotes and "${" were escaped, so files of either layout read back correctly.
class TJSON {
public:
  TJSON();
  ~TJSON();
  TJSON(const TJSON&) = delete;
  TJSON& operator=(const TJSON&) = delete;

  TJSONFileFormat FileFormat = jffJSON;
  bool JavascriptAsAssociativeArray = true;  // carried for the caller, who builds the prefix
  bool JavascriptAsObject = true;            // JavaScript form: JSON.parse(`…`) rather than a string

  // The root object; its Key holds the JavaScript wrapper prefix.
  TJSONContainer* Content() const { return const_cast<TJSONContainer*>(&Root); }
  TJSONContainer* ActContainer() const { return Current; }

  // Builder.
  void SetKey(std::string_view k);
  TJSONStandardItem* AddString(std::string_view k, std::string_view value);
  TJSONStandardItem* AddInteger(std::string_view k, int32_t value);
  TJSONStandardItem* AddFloat(std::string_view k, double value);
  TJSONStandardItem* AddBoolean(std::string_view k, bool value);
  TJSONContainer* AddObject(std::string_view k);
  TJSONContainer* AddObjectArray(std::string_view k);
  TJSONContainer* AddStringArray(std::string_view k);
  TJSONContainer* AddIntegerArray(std::string_view k);
  void SetPrevContainer();
  // Texts set on a node of this document afterwards, held by the document like those it read or
  // built: the key kept as it is, the string escaped as AddString does.
  void SetItemKey(TJSONItem& item, std::string_view k);
  void SetItemString(TJSONItem& item, std::string_view value);

  // Reader.
  bool GetString(std::string_view k, std::string& value) const;
  bool GetInteger(std::string_view k, int32_t& value) const;
  bool GetFloat(std::string_view k, double& value) const;
  bool GetBoolean(std::string_view k, bool& value) const;
  bool GetStringList(std::string_view k, std::vector<std::string>& sl) const;
  bool GetIntegerArray(std::string_view k, std::vector<int32_t>& ia) const;
  bool SetActContainer(TJSONTokenKind kind, std::string_view k);
  bool SetActContainerByIndex(TJSONTokenKind kind, int idx);

  // Empties the document: no children, empty Key, ActContainer at the root.
  void Clear();

  // The document text, lines joined with CR LF (no line end after the last line).
  std::string GetJSONString(bool forClipboard) const;
  // Clears the document and parses the lines joined with CR LF; true when the root object was
  // read completely. On false, LastError tells where and why.
  bool SetJSONString(const std::vector<std::string>& lines);
  bool SetJSONString(std::string_view text);

  bool Save(const std::string& fn) const;
  bool Load(const std::string& fn);
  bool ToClipboard(TUiPort& ui) const;
  bool FromClipboard(TUiPort& ui);

  const TJSONParseError& LastError() const { return Error; }
  // "line 3, column 7: <why>", or the message alone when there is no position.
  std::string ErrorText() const;

  // Containers nest at most this deep in text that is read.
  static constexpr size_t MaxDepth = 512;

private:
  // Where the last look-up in ActContainer ended, and which keys the children before that place
  // may have (one bit per key of 256, chosen by KeyBit); the place is forgotten when ActContainer
  // or its children list changes.
  struct TLookupPlace {
    const TJSONContainer* Container = nullptr;
    const void* Children = nullptr;
    size_t Count = 0;
    size_t Next = 0;
    uint64_t KeysBefore[4] = {};
  };

  const TJSONItem* FindChild(std::string_view k) const;
  // ActContainer := a child of ActContainer, or back to the one it was entered from.
  void EnterContainer(TJSONContainer* container) {
    Path.push_back(container);
    Current = container;
    Place.Container = nullptr;
  }
  void LeaveContainer() {
    Path.pop_back();
    Current = Path.back();
    Place.Container = nullptr;
  }
  std::string_view StoreText(std::string_view text);
  void StoreEscaped(TJSONItem& item, std::string_view value);
  TJSONItem& AddNode(TJSONTokenKind kind, std::string_view k);
  TJSONContainer* OpenContainer(TJSONTokenKind kind, std::string_view k);

  TJSONArena Arena;  // the texts of the nodes
  TJSONArena Nodes;  // the children blocks of the containers
  TJSONItem Root;
  // The containers from the root to ActContainer. A container's node lies in its parent's
  // children block, which does not change while a container below it is ActContainer.
  std::vector<TJSONContainer*> Path;
  TJSONContainer* Current;
  TJSONParseError Error;
  mutable TLookupPlace Place;
};

}  // namespace zindora

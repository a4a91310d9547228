#pragma once
#include <string>

#include "core/base/color.h"
#include "core/model/web_object.h"

namespace zindora {

class TMetrics;
class TWDataView;
struct TFormatSettings;

// An object that belongs to a page window. The window owns it (through its PageComponents);
// WPage only refers to it.
class TWPageObject : public TWObject {
public:
  TWPageObject(TWHTMLWindow& pg, TWebObjectType type);
  ~TWPageObject() override;

  TWHTMLWindow* WPage;           // the page or template the object lives on; never none
  std::string FromTemplateName;  // the template a copy was received from

  TWHTMLWindow* PageWindow() override { return WPage; }

  // The kind's DefaultName followed by the first free number, counting from the number of
  // objects of this kind already on the page: with "Textfeld1" and "Textfeld7" present the
  // next label is "Textfeld3".
  std::string GetFreeWName() const;

  // A template copy is about to receive an edit of `original`, the component it copies
  // (propagation of template edits). Kinds whose value names other objects of the original's
  // page take over what the copy needs first; the base does nothing.
  virtual void TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem oi);
  // The hook of the propagation: hands a component original on to the overload above.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

protected:
  // The platform's measurements; none while the project has none.
  TMetrics* Metrics() const;
  // The user's number format.
  const TFormatSettings& FormatSettings() const;
};

// A page object with a position and a background colour.
class TWPosPageObject : public TWPageObject {
public:
  TWPosPageObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y);

  int WTop;
  int WLeft;
  TColor WBackgroundColor = clCream;
  TWDataView* WDataView = nullptr;  // the data binding of data-driven kinds; not owned

  // The chaining of data views: ClearNext calls Clear; ClearFromPrev and ClearSelf do
  // nothing. The edit that clears an object marks the page modified, never Clear itself.
  virtual void ClearNext();
  virtual void ClearFromPrev(TWObject* fromObj);
  virtual void ClearSelf();
  virtual void Clear();

  // Rows "Oben" and "Links".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Oben" and "Links" take a whole number; anything else is rejected.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

protected:
  // Stores a typed whole number into `field`, or rejects it.
  static TSetResult SetIntegerValue(const std::string& sv, int& field);
};

}  // namespace zindora

#pragma once
#include <string>

#include "core/data/data_view.h"
#include "core/model/html_window.h"

namespace zindora {

// A standard kind extended by a data binding: the data kinds but the data table and the data
// menu structure. The clearing operations, renaming, rows and setter take the binding in.
template <class Base>
class TWBoundView : public Base, public TDataViewOwner {
public:
  // `canBePrev`: the kind may precede other views; `multipleRecords`: it shows many records;
  // `dataFields`: how many data fields it has. The base is built with (pg, type, args...).
  template <class... Args>
  TWBoundView(bool canBePrev, bool multipleRecords, int dataFields, TWHTMLWindow& pg, TWebObjectType type,
              Args... args)
      : Base(pg, type, args...), Binding(*this, *this, canBePrev, multipleRecords, dataFields) {
    // Kinds whose base names no object take their free name here.
    if (this->WName.empty()) this->WName = this->GetFreeWName();
    this->WDataView = &Binding;
    Binding.Register();
  }
  ~TWBoundView() override { this->WDataView = nullptr; }

  // The followers are cleared first (with theirs), then the view itself.
  void ClearNext() override {
    Binding.ClearFollowers();
    Base::ClearNext();
  }
  void ClearFromPrev(TWObject* fromObj) override {
    Binding.ClearFromPrev(fromObj);
    Base::ClearFromPrev(fromObj);
  }
  void ClearSelf() override {
    Binding.ClearSelf();
    Base::ClearSelf();
  }
  void Clear() override {
    Binding.Clear();
    Base::Clear();
  }

  // The entries that name the view (the page's lists, its source's and its predecessor's) take
  // the new name too.
  void SetName(const std::string& n) override {
    Binding.Renamed(n);
    Base::SetName(n);
  }

  // The standard kind's rows, then the binding's.
  void SetValueEditor(TObjectInspector& oi) override {
    Base::SetValueEditor(oi);
    Binding.AddRows(oi);
  }
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override {
    const TSetResult result = Base::SetValue(sv, oi);
    const TSetResult bound = Binding.SetValue(sv, oi);
    return bound != srIgnored ? bound : result;
  }

  TWDataView Binding;
};

}  // namespace zindora

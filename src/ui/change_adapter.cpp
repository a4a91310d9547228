/*
 * Relays each change event of the project record and the inspector as the ModelChanged signal; the
 * adapter subscribes to both on construction and unsubscribes on destruction.
 */
#include "ui/change_adapter.h"

#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TChangeAdapter::TChangeAdapter(TPrjInfo& prjInfo, TObjectInspector& inspector, QObject* parent)
    : QObject(parent), PrjInfo(prjInfo), Inspector(inspector) {
  PrjInfo.AddObserver(this);
  Inspector.AddObserver(this);
}

TChangeAdapter::~TChangeAdapter() {
  PrjInfo.RemoveObserver(this);
  Inspector.RemoveObserver(this);
}

void TChangeAdapter::Changed(const TChange& change) { emit ModelChanged(change); }

}  // namespace zindora

#pragma once
#include <QObject>

#include "core/model/model_observer.h"

namespace zindora {

class TObjectInspector;
class TPrjInfo;

// The editor's one subscription to the model: every change event of the project record (windows,
// components, selection, modified flags, histories, tabs and page list) and of the inspector (its
// rows) reaches the widgets as this one Qt signal, raised where the model raised it. Widgets
// update from what the event names and nothing else.
class TChangeAdapter : public QObject, private TModelObserver {
  Q_OBJECT
 public:
  TChangeAdapter(TPrjInfo& prjInfo, TObjectInspector& inspector, QObject* parent);
  ~TChangeAdapter() override;

 signals:
  void ModelChanged(const zindora::TChange& change);

 private:
  void Changed(const TChange& change) override;

  TPrjInfo& PrjInfo;
  TObjectInspector& Inspector;
};

}  // namespace zindora

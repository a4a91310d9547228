#pragma once
#include "core/model/object_inspector.h"

namespace zindora {

class TEditHistories;

// The inspector's commit route through the edit layer: every committed row is one property edit
// of its window ("Ändern von Titel an Startseite"), whatever committed it (the inspector, or a
// dialog that writes its row and commits it).
class TRowCommitEdits final : public TRowCommitRoute {
public:
  explicit TRowCommitEdits(TEditHistories& histories) : Histories(histories) {}
  TSetResult CommitRow(TObjectInspector& oi, TWObject& object) override;

private:
  TEditHistories& Histories;
};

}  // namespace zindora

/*
 * A non-modal tool window that edits the entries of one list box. It keeps the page window and the
 * component's name instead of the list box, and it finds the box again through ListBox() each time
 * it is needed. The toolbar actions run their change as a TDialogEdit through the session, and
 * choosing a row selects that entry in the session. ModelChanged notifications redraw the list, or
 * hide the window when the window or the list box is gone. Busy keeps the dialog's own changes
 * from being handled as user input or as notifications.
 */
#include "ui/dialogs/list_box_entries_dialog.h"

#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

#include "core/commands/session.h"
#include "core/components/list_box.h"
#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "ui/change_adapter.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TdlgEditItem::TdlgEditItem(TSession& session, TChangeAdapter& changes, QWidget* parent)
    : QDialog(parent, Qt::Tool), Session(session) {
  setObjectName(QStringLiteral("dlgEditItem"));
  setWindowTitle(QStringLiteral("Einträge bearbeiten"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  tbItems = new QToolBar(this);
  tbItems->setObjectName(QStringLiteral("tbItems"));
  const auto addAction = [this](const char* name, const char* caption) {
    QAction* action = tbItems->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  actAdd = addAction("actAdd", "Hinzufügen");
  actDelete = addAction("actDelete", "Löschen");
  actUp = addAction("actUp", "Nach oben");
  actDown = addAction("actDown", "Nach unten");
  layout->addWidget(tbItems);
  lbItems = new QListWidget(this);
  lbItems->setObjectName(QStringLiteral("lbItems"));
  layout->addWidget(lbItems);
  resize(240, 300);

  connect(&changes, &TChangeAdapter::ModelChanged, this, &TdlgEditItem::Changed);
  connect(lbItems, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1, as after clearing the list, is ignored.
    if (!Busy && row >= 0) Choose(row);
  });
  connect(actAdd, &QAction::triggered, this, [this] { Apply([](TWListBox& list) { list.AddItem(); }); });
  connect(actDelete, &QAction::triggered, this, [this] {
    const int row = lbItems->currentRow();
    // With no current row, nothing is deleted; the moves below follow the same rule.
    if (row >= 0) Apply([row](TWListBox& list) { list.DeleteItem(row); });
  });
  connect(actUp, &QAction::triggered, this, [this] {
    const int row = lbItems->currentRow();
    if (row >= 0) Apply([row](TWListBox& list) { list.MoveItem(row, -1); });
  });
  connect(actDown, &QAction::triggered, this, [this] {
    const int row = lbItems->currentRow();
    if (row >= 0) Apply([row](TWListBox& list) { list.MoveItem(row, +1); });
  });
}

TWListBox* TdlgEditItem::ListBox() const {
  if (!Window) return nullptr;
  // Null when no window is set, or when the name no longer names a list box on the page.
  return dynamic_cast<TWListBox*>(Window->GetPageComponent(Name));
}

void TdlgEditItem::ShowFor(TWListBox& listBox) {
  Window = listBox.PageWindow();
  Name = listBox.WName;
  ShowEntries();
  // The first entry is chosen when there is one.
  if (!listBox.WItems.empty()) Choose(0);
  show();
  raise();
}

void TdlgEditItem::Changed(const TChange& change) {
  if (!Window || Busy) return;
  if (change.Kind == ckObjectRemoved && change.Object == Window) {
    Window = nullptr;
    hide();
    return;
  }
  // Every change of the window is an edit, done, undone or redone, and its history tells of it
  // once the window has settled (an undo may take the list box away and bring it back).
  if (change.Kind != ckHistory || change.Object != Window) return;
  // After an undo or redo the list box may be gone.
  if (!ListBox()) {
    Window = nullptr;
    hide();
    return;
  }
  // A hidden dialog is not redrawn.
  if (isVisible()) ShowEntries();
}

void TdlgEditItem::ShowEntries() {
  TWListBox* list = ListBox();
  // Busy is restored rather than cleared, so a caller that set it keeps it.
  const bool wasBusy = Busy;
  Busy = true;
  lbItems->clear();
  if (list) {
    for (const TWListBoxItem* item : list->WItems) lbItems->addItem(QText(item->WText));
    const int index = list->WItemIndex;
    // A stored index outside the entries leaves no row current.
    lbItems->setCurrentRow(index >= 0 && index < lbItems->count() ? index : -1);
  }
  Busy = wasBusy;
}

void TdlgEditItem::Choose(int index) {
  TWListBox* list = ListBox();
  if (!list || index < 0 || index >= static_cast<int>(list->WItems.size())) return;
  // The edited entry is set directly, not as a session edit.
  list->WItemIndex = index;
  Busy = true;
  lbItems->setCurrentRow(index);
  Session.Select(list->WItems[static_cast<std::size_t>(index)]);
  Busy = false;
}

void TdlgEditItem::Apply(const std::function<void(TWListBox&)>& command) {
  TWListBox* list = ListBox();
  if (!list) return;
  Busy = true;
  // The command runs inside one edit named "Einträge". Busy stays set so that its notifications
  // are ignored, and the list is redrawn once afterwards.
  Session.Apply(std::make_unique<TDialogEdit>(*list, "Einträge", [list, command] {
    command(*list);
    return true;
  }));
  Busy = false;
  ShowEntries();
  // The entry the command left as the edited one shows its rows; none left: the list box.
  list = ListBox();
  if (list && list->WItemIndex >= 0) Choose(list->WItemIndex);
  else if (list) Session.Select(list);
}

}  // namespace zindora

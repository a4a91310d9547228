/*
 * Keeps a two-column table in step with the inspector's rows and lays one editor widget over the
 * value cell of the current line. ShowRows rebuilds every row, ShowValues only refreshes the value
 * texts, and PlaceEditor removes the old editor and asks MakeEditor for one that fits the current
 * row. Edits go into the inspector at once through Edited. Commit hands them to the object, and
 * comparing with ShownValue, the value the editor was placed with, tells whether a commit is due
 * or the editor must be rebuilt. Busy keeps the table's selection signal and nested commits from
 * re-entering while the code changes things itself.
 */
#include "ui/inspector/object_inspector_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/color.h"
#include "core/base/stored_path.h"
#include "core/model/object_inspector.h"
#include "core/model/web_object.h"
#include "core/ports/ui_port.h"
#include "ui/change_adapter.h"
#include "ui/design_surface/design_look.h"
#include "ui/dialogs/property_dialogs.h"
#include "ui/inspector/color_box.h"
#include "ui/inspector/duration_editor.h"

namespace zindora {

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// Draws the colour square at the left of a colour row's value cell; the row text's seven
// leading blanks keep the digits clear of it.
class TSwatchDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The UserRole flag marks colour rows; the first six characters of the trimmed text go through
  // HTMLToColor, and the result is drawn as a square three pixels shorter than the row, inset by
  // one pixel.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(Qt::UserRole).toBool()) return;
    const std::string text = index.data().toString().trimmed().left(6).toStdString();
    const QColor colour = ToQColor(HTMLToColor(text));
    const int side = option.rect.height() - 3;
    const QRect square(option.rect.left() + 1, option.rect.top() + 1, side, side);
    painter->save();
    painter->setPen(Qt::black);
    // A colour that does not convert comes out invalid and leaves only the outlined square.
    painter->setBrush(colour.isValid() ? colour : QColor(Qt::transparent));
    painter->drawRect(square);
    painter->restore();
  }
};

// A typed cell: the row's key filter decides which keys go in.
class TRowLineEdit : public QLineEdit {
 public:
  TRowLineEdit(const TWObjectinspectorItem& row, QWidget* parent) : QLineEdit(parent), Row(row) {}

 protected:
  // Only one-character printable keys and backspace are put to the row's filter; keys with no text
  // or a non-printable one go straight through.
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    if (text.size() == 1 && (text[0].isPrint() || event->key() == Qt::Key_Backspace)) {
      // Backspace is passed to the filter as code 8.
      const char32_t key = event->key() == Qt::Key_Backspace ? 8 : text[0].unicode();
      const std::string before = S(this->text());
      // The caret is counted in bytes of the UTF-8 text, not in characters: with "äb" and the
      // cursor after "ä" it is 2.
      const std::size_t caret = static_cast<std::size_t>(S(this->text().left(cursorPosition())).size());
      if (!Row.AcceptsKey(key, before, caret)) return;
    }
    QLineEdit::keyPressEvent(event);
  }

 private:
  // Held by reference, so the row must outlive this field.
  const TWObjectinspectorItem& Row;
};

}  // namespace

TfmObjectinspector::TfmObjectinspector(TObjectInspector& inspector, TChangeAdapter& changes, QWidget* parent)
    : QWidget(parent), Inspector(inspector) {
  setObjectName(QStringLiteral("fmObjectinspector"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  vlObjectValues = new QTableWidget(0, 2, this);
  vlObjectValues->setObjectName(QStringLiteral("vlObjectValues"));
  vlObjectValues->setHorizontalHeaderLabels({QStringLiteral("Eigenschaft "), QStringLiteral("Wert")});
  vlObjectValues->verticalHeader()->hide();
  vlObjectValues->horizontalHeader()->setStretchLastSection(true);
  vlObjectValues->setColumnWidth(0, 144);
  vlObjectValues->setSelectionMode(QAbstractItemView::SingleSelection);
  vlObjectValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vlObjectValues->setItemDelegateForColumn(1, new TSwatchDelegate(vlObjectValues));
  layout->addWidget(vlObjectValues);
  connect(vlObjectValues, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int) {
    // Busy is set whenever the code moves the selection itself, so such a move neither commits nor
    // replaces the editor.
    if (Busy) return;
    // The caption column cannot be selected: the value cell of the line is taken instead.
    if (column == 0 && row >= 0) {
      Busy = true;
      vlObjectValues->setCurrentCell(row, 1);
      Busy = false;
    }
    // A move within the same line, such as the column switch above, keeps the editor that is
    // already there.
    if (row == oldRow && Editor) return;
    // Committing before SetCurrentLine sends the edited value to the row that was being edited,
    // not to the new one.
    CommitChanged();
    if (row >= 0 && row < Inspector.Count()) Inspector.SetCurrentLine(row);
    PlaceEditor();
  });
  connect(&changes, &TChangeAdapter::ModelChanged, this, &TfmObjectinspector::Changed);
  ShowRows();
}

void TfmObjectinspector::Changed(const TChange& change) {
  if (change.Kind == ckRowsChanged) ShowRows();
  else if (change.Kind == ckRowValuesChanged) ShowValues();
}

void TfmObjectinspector::ShowRows() {
  // The editor is taken out before the table is cleared and resized under it.
  DropEditor();
  // With Busy set, setCurrentCell below does not run the selection handler; the editor is placed
  // once at the end instead.
  Busy = true;
  vlObjectValues->clearContents();
  vlObjectValues->setRowCount(Inspector.Count());
  for (int line = 0; line < Inspector.Count(); ++line) {
    const TWObjectinspectorItem& row = Inspector.Row(line);
    auto* caption = new QTableWidgetItem(Q(row.Name));
    caption->setFlags(Qt::ItemIsEnabled);
    vlObjectValues->setItem(line, 0, caption);
    auto* value = new QTableWidgetItem(Q(row.Value));
    value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Tells TSwatchDelegate to draw a swatch in this cell.
    value->setData(Qt::UserRole, row.ValueEditor == vekColorBox);
    vlObjectValues->setItem(line, 1, value);
  }
  const int current = Inspector.CurrentLine();
  if (current >= 0 && current < Inspector.Count()) vlObjectValues->setCurrentCell(current, 1);
  Busy = false;
  PlaceEditor();
}

void TfmObjectinspector::ShowValues() {
  // A different row count means the rows themselves changed, so a full rebuild is needed.
  if (vlObjectValues->rowCount() != Inspector.Count()) {
    ShowRows();
    return;
  }
  for (int line = 0; line < Inspector.Count(); ++line)
    if (QTableWidgetItem* item = vlObjectValues->item(line, 1)) item->setText(Q(Inspector.Row(line).Value));
  // The editor shows the value the row holds now (an old one after a refusal).
  if (Editor && Inspector.CurrentRow() && Inspector.CurrentRow()->Value != ShownValue) PlaceEditor();
}

void TfmObjectinspector::SelectLine(int line) { vlObjectValues->setCurrentCell(line, 1); }

void TfmObjectinspector::DropEditor() {
  if (!Editor) return;
  QWidget* editor = Editor;
  Editor = nullptr;
  // The editor's line is searched for rather than taken from the inspector, whose current line may
  // already have moved.
  for (int line = 0; line < vlObjectValues->rowCount(); ++line)
    if (vlObjectValues->cellWidget(line, 1) == editor) vlObjectValues->removeCellWidget(line, 1);
}

void TfmObjectinspector::PlaceEditor() {
  DropEditor();
  TWObjectinspectorItem* row = Inspector.CurrentRow();
  const int line = Inspector.CurrentLine();
  // There is no editor unless the inspector's current line exists in the table and is the table's
  // selected row.
  if (!row || line >= vlObjectValues->rowCount() || vlObjectValues->currentRow() != line) return;
  ShownValue = row->Value;
  Editor = MakeEditor(*row);
  if (Editor) vlObjectValues->setCellWidget(line, 1, Editor);
}

QWidget* TfmObjectinspector::MakeEditor(TWObjectinspectorItem& row) {
  // Value editors are checked before the edit style and the read-only flag, so a read-only colour
  // or duration row still gets its editor.
  if (row.ValueEditor == vekColorBox) {
    auto* box = new TColorBox;
    box->SetColor(ColorFromRowText(row.Value));
    connect(box, &TColorBox::ColorChosen, this, [this](TColor colour) { Edited(ColorRowText(colour), true); });
    return box;
  }
  if (row.ValueEditor == vekTimeUnits) {
    auto* box = new TDurationEditor(row.Value);
    connect(box, &TDurationEditor::Committed, this, [this](const QString& value) { Edited(S(value), true); });
    return box;
  }
  if (row.EditStyle == esPickList) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("PickList"));
    box->setEditable(!row.ReadOnly);
    for (const std::string& entry : row.PickList) box->addItem(Q(entry));
    // A value that is not in the list stays as typed text in an editable box and shows as no
    // selection in a fixed one.
    const int index = box->findText(Q(row.Value));
    if (index >= 0) box->setCurrentIndex(index);
    else if (box->isEditable()) box->setEditText(Q(row.Value));
    else box->setCurrentIndex(-1);
    connect(box, &QComboBox::activated, this, [this, box](int index) { Edited(S(box->itemText(index)), true); });
    if (box->isEditable()) {
      connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Edited(S(t), false); });
      connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this] { Commit(); });
    }
    return box;
  }
  if (row.EditStyle == esEllipsis) {
    std::function<void()> choice = ChoiceOf(row);
    // Without an opener the row gets no editor at all.
    if (!choice) return nullptr;
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* text = new QLineEdit(Q(row.Value));
    text->setReadOnly(true);
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("EllipsisButton"));
    button->setText(QStringLiteral("..."));
    layout->addWidget(text, 1);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, choice);
    return cell;
  }
  if (row.ReadOnly) return nullptr;
  auto* edit = new TRowLineEdit(row, nullptr);
  edit->setObjectName(QStringLiteral("InplaceEditor"));
  edit->setText(Q(row.Value));
  edit->setFrame(false);
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) { Edited(S(t), false); });
  connect(edit, &QLineEdit::returnPressed, this, [this] { Commit(); });
  // Leaving the field commits only when the text differs from the value shown at placement.
  connect(edit, &QLineEdit::editingFinished, this, [this] { CommitChanged(); });
  return edit;
}

void TfmObjectinspector::Edited(const std::string& text, bool commit) {
  Inspector.SetCurrentValue(text);
  if (QTableWidgetItem* item = vlObjectValues->item(Inspector.CurrentLine(), 1)) {
    // Blocking the table's signals keeps this text change from reaching their handlers.
    const QSignalBlocker block(vlObjectValues);
    item->setText(Q(text));
  }
  if (commit) Commit();
}

void TfmObjectinspector::CommitChanged() {
  const TWObjectinspectorItem* row = Inspector.CurrentRow();
  // Example: the editor was placed over "10" and the user typed "12", so the row holds "12" and is
  // committed; unchanged text commits nothing.
  if (row && Editor && row->Value != ShownValue) Commit();
}

void TfmObjectinspector::Commit() {
  // Busy keeps a commit from starting while another commit or a row rebuild is under way.
  if (Busy || !Inspector.Object()) return;
  Busy = true;
  // ShownValue takes the value being sent, so a refusal shows up as a difference in ShowValues:
  // "abc" is sent, the row comes back as "12", and the editor is rebuilt with "12".
  ShownValue = Inspector.CurrentRow() ? Inspector.CurrentRow()->Value : std::string();
  Inspector.Commit();
  Busy = false;
  ShowValues();
  // With the editor kept, the committed value becomes the new baseline.
  if (Editor && Inspector.CurrentRow()) ShownValue = Inspector.CurrentRow()->Value;
}

void TfmObjectinspector::SetDialogs(TPropertyDialogs* dialogs) {
  Dialogs = dialogs;
  // Placing the editor again gives the current row its ellipsis button now that the dialogs exist.
  PlaceEditor();
}

std::function<void()> TfmObjectinspector::ChoiceOf(const TWObjectinspectorItem& row) {
  // With no object or no dialogs there is no choice, and MakeEditor then builds no editor.
  if (!Inspector.Object() || !Dialogs) return {};
  std::function<void()> dialog = Dialogs->OpenerOf(row);
  if (!dialog) return {};
  // The dialog commits through the inspector; what the cell shows follows its change events.
  return [this, dialog] {
    // A pending edit of the current row is committed before the dialog opens.
    CommitChanged();
    dialog();
  };
}

}  // namespace zindora

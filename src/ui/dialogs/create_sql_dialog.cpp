/*
 * Runs the SQL builder dialog. A TSQLBuilder holds the statement and, for its current step, offers
 * groups of controls; ShowWork rebuilds the whole work panel from Builder->Groups() whenever the
 * builder changes. AddGroup lays each group out left to right, with Place advancing a shared x,
 * and its "+" button calls Plus, which asks the builder to add that action and redraws. Most
 * controls write the user's choice straight into a builder field; table, condition type and some
 * operator changes redraw. Edit makes the builder for each showing, carrying the last choices
 * over, and hands back text and info only for a finished statement.
 */
#include "ui/dialogs/create_sql_dialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

namespace {

// The work area's measures.
constexpr int GroupTop = 24, GroupHeight = 49, GroupGap = 23, FirstGroupLeft = 23;
// ControlGap equals the default gap of 14 that Place and AddCaption leave after a control;
// CaptionGap is the narrower gap around the "." and quote captions; PlusMargin is the space after
// the "+" button inside its box.
constexpr int ControlLeft = 16, ControlGap = 14, CaptionGap = 6, PlusMargin = 16;

// The table is indexed by the action's value, so its 19 names have to follow TSQLBuilderAction's
// order and the value must lie in 0..18.
const char* ActionName(TSQLBuilderAction action) {
  static const char* const names[] = {
      "AddDistinctClick",       "AddStarClick",       "AddSelectTabFieldClick",     "AddAsClick",
      "AddAutoFromClick",       "AddTableClick",      "AddWhereClick",              "AddBracketOpenClick",
      "AddNotClick",            "AddConditionWithFieldClick", "AddBracketCloseClick", "AddAndClick",
      "AddOrClick",             "AddOrderByClick",    "AddOrderByFieldClick",       "AddOrderByNextFieldClick",
      "AddAscClick",            "AddDescClick",       "AddEndeClick"};
  return names[action];
}

// Copies the date and time field by field; milliseconds are dropped.
TSQLDateTime FromQt(const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

QDateTime ToQt(const TSQLDateTime& v) {
  return QDateTime(QDate(v.Year, v.Month, v.Day), QTime(v.Hour, v.Minute, v.Second));
}

}  // namespace

// Format is kept so each builder made in Edit gets it.
TfmCreateSQL::TfmCreateSQL(TFormatSettings format, QWidget* parent) : QDialog(parent), Format(format) {
  setObjectName(QStringLiteral("fmCreateSQL"));
  setWindowTitle(QStringLiteral("SQL-Editor"));
  resize(760, 420);
  auto* layout = new QVBoxLayout(this);

  WorkArea = new QScrollArea(this);
  WorkArea->setObjectName(QStringLiteral("WorkArea"));
  // The minimum height fits one row of groups (top 24 plus height 49) and 40 more: 113.
  WorkArea->setMinimumHeight(GroupTop + GroupHeight + 40);
  // Not resizable: the panel keeps the size ShowWork gives it, and a row wider than the area
  // scrolls sideways.
  WorkArea->setWidgetResizable(false);
  layout->addWidget(WorkArea);

  mSQLText = new QPlainTextEdit(this);
  mSQLText->setObjectName(QStringLiteral("mSQLText"));
  mSQLText->setReadOnly(true);
  mSQLText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font = mSQLText->font();
  font.setPointSize(13);
  mSQLText->setFont(font);
  layout->addWidget(mSQLText, 1);

  auto* row = new QHBoxLayout;
  row->addStretch();
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  // The "&" makes L the button's mnemonic.
  btnDelete = NamedButton(this, "btnDelete", " &Löschen");
  btnCancel = NamedButton(this, "btnCancel", "Abbruch");
  row->addWidget(btnOK);
  row->addWidget(btnDelete);
  row->addWidget(btnCancel);
  layout->addLayout(row);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Löschen restarts the statement instead of closing the dialog.
  connect(btnDelete, &QPushButton::clicked, this, [this] { FormInit(); });
}

std::optional<TfmCreateSQL::TStatement> TfmCreateSQL::Edit(const std::string& databasePath) {
  // A new builder per showing; the remembered choices of the last one stay.
  TSQLBuilder builder(databasePath, Format);
  // Only the table, field, condition type and operator choices carry over; on the first showing
  // there is no previous builder and all start fresh.
  if (Builder) {
    builder.ActTable = Builder->ActTable;
    builder.ActTableField = Builder->ActTableField;
    builder.ActTable2 = Builder->ActTable2;
    builder.ActTableField2 = Builder->ActTableField2;
    builder.ActWhereConditionType = Builder->ActWhereConditionType;
    builder.ActWhereCompareOperator = Builder->ActWhereCompareOperator;
  }
  Builder.emplace(std::move(builder));
  // DateTime starts at the current time, which is what the date and time pickers show first.
  Builder->DateTime = FromQt(QDateTime::currentDateTime());
  // Without a table file there is nothing to build: the dialog ends as cancelled.
  if (!Builder->Start()) return std::nullopt;
  ShowWork();
  const int result = exec();
  // The work controls go, whatever closed the dialog.
  delete WorkArea->takeWidget();
  // Cleared together with its panel, so the event filter no longer treats any widget as the number
  // field.
  NumberEdit = nullptr;
  // A statement is handed over only when the dialog was accepted and the builder reports it
  // finished.
  if (result != QDialog::Accepted || !Builder->Finished()) return std::nullopt;
  return TStatement{Builder->Text(), Builder->Info()};
}

void TfmCreateSQL::FormInit() {
  // Restarts the same builder and redraws the work panel from what Start leaves.
  Builder->Start();
  ShowWork();
}

QList<QGroupBox*> TfmCreateSQL::WorkGroups() const {
  QWidget* panel = WorkArea->widget();
  // Only direct children count, so the lists and buttons inside each group are not returned; with
  // no panel (before the first ShowWork, or after Edit's cleanup) the list is empty.
  return panel ? panel->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : QList<QGroupBox*>{};
}

void TfmCreateSQL::ShowWork() {
  mSQLText->setPlainText(QText(Builder->Text()));
  // OK follows Finished on every redraw.
  btnOK->setEnabled(Builder->Finished());
  // The controls being replaced may be the one whose signal runs now: they go afterwards.
  if (QWidget* old = WorkArea->takeWidget()) {
    old->hide();
    old->deleteLater();
  }
  NumberEdit = nullptr;
  // The panel is made without a parent; setWidget hands it to the scroll area.
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("WorkPanel"));
  // Each box starts 23 past the previous box's right edge: a box at 23 that is 100 wide has
  // right() 122, so the next starts at 122 + 1 + 23 = 146.
  int left = FirstGroupLeft;
  for (const TSQLBuilderGroup& group : Builder->Groups()) {
    QGroupBox* box = AddGroup(panel, group, left);
    left = box->geometry().right() + 1 + GroupGap;
  }
  // The panel is as wide as the next box's left would be and 24 + 49 + 8 = 81 high.
  panel->resize(std::max(left, 1), GroupTop + GroupHeight + 8);
  WorkArea->setWidget(panel);
}

void TfmCreateSQL::Plus(TSQLBuilderAction action) {
  // Redraws only when the builder takes the action.
  if (Builder->Add(action)) ShowWork();
}

// Sets the control at x and moves x past it by its width plus gapAfter, so successive calls line
// controls up.
void TfmCreateSQL::Place(QWidget* control, int& x, int top, int width, int height, int gapAfter) {
  control->setGeometry(x, top, width, height);
  x += width + gapAfter;
}

void TfmCreateSQL::AddCaption(QGroupBox* box, int& x, const QString& text, int gap) {
  auto* label = new QLabel(text, box);
  label->adjustSize();
  // A caption is sized to its text and set at top 18.
  Place(label, x, 18, label->width(), label->height(), gap);
}

QComboBox* TfmCreateSQL::AddList(QGroupBox* box, int& x, const char* name, const std::vector<std::string>& entries,
                                  int chosen) {
  auto* list = new QComboBox(box);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  list->setStyleSheet(QStringLiteral("QComboBox { background: white; color: black; }"));
  int widest = 0;
  for (const std::string& entry : entries) {
    list->addItem(QText(entry));
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(QText(entry)));
  }
  // A chosen index of -1 leaves no entry current.
  list->setCurrentIndex(chosen);
  // Width is the widest entry plus 22, plus 30 when there are more entries than the list shows at
  // once, clamped to 20..200; e.g. widest 150 with 12 entries and maxVisibleItems 10 gives 202,
  // clamped to 200.
  int width = widest + 22;
  if (list->count() > list->maxVisibleItems()) width += 30;
  Place(list, x, 14, std::clamp(width, 20, 200), 24);
  return list;
}

void TfmCreateSQL::AddTableField(QGroupBox* box, int& x, TTableFieldChoice& choice, bool right) {
  // The step is read now and captured by the table handler, which picks the builder change by it.
  const TSQLBuilderStep step = Builder->Step();
  QComboBox* tables = AddList(box, x, right ? "cbTable2" : "cbTable", choice.Tables, choice.Table);
  // Steps x back by 14 - 6 = 8, so the "." sits 6 from the table list instead of 14.
  x -= ControlGap - CaptionGap;
  AddCaption(box, x, QStringLiteral("."), CaptionGap);
  QComboBox* fields = AddList(box, x, right ? "cbField2" : "cbField", choice.Fields, choice.Field);
  // `choice` is a field of the builder taken by reference; picking a field only stores its index
  // and does not redraw.
  connect(fields, &QComboBox::activated, this, [&choice](int index) { choice.Field = index; });
  connect(tables, &QComboBox::activated, this, [this, step, right](int index) {
    // Which table list changed picks the builder call: the right operand, the WHERE field, the
    // ORDER BY field, else the SELECT field; then the panel is redrawn from the builder's new
    // state.
    if (right) Builder->ChangeWhereFieldTable2(index);
    else if (step == StepAfterWhere) Builder->ChangeWhereFieldTable(index);
    else if (step == StepAfterOrderBy || step == StepAfterOrderBySelectTabField) Builder->ChangeOrderByFieldTable(index);
    else Builder->ChangeSelectFieldTable(index);
    ShowWork();
  });
}

void TfmCreateSQL::AddRightOperand(QGroupBox* box, int& x) {
  TSQLBuilder& b = *Builder;
  // With coIs the right side is only a true/false list, where index 0 stands for true.
  if (b.Operator == coIs) {
    QComboBox* values = AddList(box, x, "cbBoolean", {"true", "false"}, b.BooleanValue ? 0 : 1);
    connect(values, &QComboBox::activated, this, [this](int index) { Builder->BooleanValue = index == 0; });
    return;
  }
  QComboBox* types = AddList(box, x, "cbConditionType", TSQLBuilder::ConditionTypeCaptions(), b.ConditionType);
  types->setStyleSheet(QStringLiteral("QComboBox { background: #E0E0E0; color: blue; }"));
  // A new condition type changes the controls after it, so the panel is redrawn.
  connect(types, &QComboBox::activated, this, [this](int index) {
    Builder->ChangeConditionType(static_cast<TConditionType>(index));
    ShowWork();
  });
  switch (b.ConditionType) {
    case ctField: AddTableField(box, x, b.Choice2, true); break;
    case ctString: {
      // The string field sits between two quote captions, each 6 from it.
      x -= ControlGap - CaptionGap;
      AddCaption(box, x, QStringLiteral("'"), CaptionGap);
      auto* edit = new QLineEdit(QText(b.StringValue), box);
      edit->setObjectName(QStringLiteral("edString"));
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { Builder->StringValue = StdText(t); });
      Place(edit, x, 16, 121, 21, CaptionGap);
      AddCaption(box, x, QStringLiteral("'"));
      break;
    }
    case ctNumber: {
      auto* edit = new QLineEdit(QText(b.NumberValue), box);
      edit->setObjectName(QStringLiteral("edNumber"));
      // NumberEdit marks this field for eventFilter; ShowWork resets it before building, so only
      // the current panel's number field is filtered.
      edit->installEventFilter(this);
      NumberEdit = edit;
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { Builder->NumberValue = StdText(t); });
      Place(edit, x, 16, 121, 21);
      break;
    }
    default: {
      QDateTimeEdit* picker = nullptr;
      // The width follows the display format: 97 for a date, 73 for HH:mm:ss, 57 for HH:mm, and
      // 177 for date with time for every other type.
      int width = 97;
      switch (b.ConditionType) {
        case ctDateString:
          picker = new QDateEdit(box);
          picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
          break;
        case ctTimeString:
          picker = new QTimeEdit(box);
          picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
          width = 73;
          break;
        case ctShortTime:
          picker = new QTimeEdit(box);
          picker->setDisplayFormat(QStringLiteral("HH:mm"));
          width = 57;
          break;
        default:
          picker = new QDateTimeEdit(box);
          picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy     hh:mm"));
          width = 177;
          break;
      }
      picker->setObjectName(QStringLiteral("dtPicker"));
      // The picker starts at the builder's DateTime and writes each change back without
      // milliseconds.
      picker->setDateTime(ToQt(b.DateTime));
      connect(picker, &QDateTimeEdit::dateTimeChanged, this,
              [this](const QDateTime& value) { Builder->DateTime = FromQt(value); });
      // Pickers sit higher (top 8) and taller (33) than the text fields (top 16, height 21).
      Place(picker, x, 8, width, 33);
      break;
    }
  }
}

QGroupBox* TfmCreateSQL::AddGroup(QWidget* panel, const TSQLBuilderGroup& group, int left) {
  TSQLBuilder& b = *Builder;
  auto* box = new QGroupBox(panel);
  // The box is named "gb" plus the action name and its "+" button the action name alone, so both
  // can be found by action.
  box->setObjectName(QStringLiteral("gb") + QString::fromLatin1(ActionName(group.Action)));
  int x = ControlLeft;
  if (!group.Caption.empty()) AddCaption(box, x, QText(group.Caption));
  switch (group.Kind) {
    // A word group holds only its caption and "+".
    case sgWord: break;
    case sgTableField: AddTableField(box, x, b.Choice, false); break;
    case sgTable: {
      QComboBox* tables = AddList(box, x, "cbTable", b.TableChoice.Tables, b.TableChoice.Table);
      connect(tables, &QComboBox::activated, this, [this](int index) { Builder->TableChoice.Table = index; });
      break;
    }
    case sgAlias: {
      auto* edit = new QLineEdit(QText(b.Alias), box);
      edit->setObjectName(QStringLiteral("edAlias"));
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { Builder->Alias = StdText(t); });
      Place(edit, x, 16, 121, 21);
      break;
    }
    case sgCondition: {
      AddTableField(box, x, b.Choice, false);
      std::vector<std::string> operators = TSQLBuilder::OperatorCaptions();
      QComboBox* ops = AddList(box, x, "cbOperator", operators, b.Operator);
      connect(ops, &QComboBox::activated, this, [this](int index) {
        // Redraws only when the operator switches to or from coIs, since only that swaps the right
        // operand's controls; between two other operators the panel stays.
        const bool redraw = (index == coIs) != (Builder->Operator == coIs);
        Builder->ChangeCompareOperator(static_cast<TCompareOperator>(index));
        if (redraw) ShowWork();
      });
      AddRightOperand(box, x);
      break;
    }
  }
  auto* plus = new QPushButton(QStringLiteral("+"), box);
  plus->setObjectName(QString::fromLatin1(ActionName(group.Action)));
  plus->setAutoDefault(false);
  QFont bold = plus->font();
  bold.setBold(true);
  bold.setPointSize(12);
  plus->setFont(bold);
  const TSQLBuilderAction action = group.Action;
  // The "+" is enabled only while the builder can take this action.
  plus->setEnabled(b.CanAdd(action));
  connect(plus, &QPushButton::clicked, this, [this, action] { Plus(action); });
  Place(plus, x, 9, 33, 33, 0);
  // The box ends 16 past the 33-wide "+" button, which closes the row with no gap after it.
  box->setGeometry(left, GroupTop, plus->geometry().right() + 1 + PlusMargin, GroupHeight);
  return box;
}

bool TfmCreateSQL::eventFilter(QObject* watched, QEvent* event) {
  // Backspace maps to '\b', Return and Enter to '\n', and printable text to its first code point;
  // returning true swallows a key AcceptsNumberKey refuses at the cursor.
  if (watched == NumberEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = static_cast<QLineEdit*>(NumberEdit);
    char32_t typed = 0;
    if (key->key() == Qt::Key_Backspace) typed = U'\b';
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) typed = U'\n';
    else if (!key->text().isEmpty() && key->text().at(0).isPrint()) typed = key->text().toUcs4().value(0);
    // Keys that type nothing (arrows, Home, Delete) move and delete as usual.
    if (typed != 0 && !AcceptsNumberKey(StdText(edit->text()), static_cast<std::size_t>(edit->cursorPosition()), typed))
      return true;
  }
  // Every other event, and every key not swallowed, goes on as usual.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zindora

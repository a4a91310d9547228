/*
 * Builds the main window from tables: each command row becomes a named action with caption, hint,
 * icon and start state, and the menu and tool bar lists place those actions by member pointer, a
 * null entry giving a separator. The constructor makes the session first, then the palette, change
 * adapter, editor, inspector, property dialogs and docks that depend on it; the destructor removes
 * the views and the adapter before the session. Each command action is triggered through Run,
 * which leaves the editor's text area, calls the command and refreshes all project and edit
 * command states. Model change events refresh only the edit commands, and a deferred step after
 * each resize gives the page list back its width.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <iterator>
#include <utility>
#include <vector>

#include "core/commands/project_commands.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "platform/program_dir.h"
#include "ui/about_box.h"
#include "ui/change_adapter.h"
#include "ui/dialogs/property_dialogs.h"
#include "ui/editor/editor_window.h"
#include "ui/inspector/object_inspector_window.h"
#include "ui/palette/component_palette.h"
#include "ui/project_docks.h"
#include "ui/project_options_dialog.h"
#include "ui/web_view_window.h"

namespace zindora {

namespace {

using TActionMember = QAction* TfmMain::*;

// Marks a separator in the menu and tool bar lists below.
constexpr TActionMember kSeparator = nullptr;
// The icons of the menu entries and tool bar buttons.
enum class TCommandIcon { None, NewProject, OpenProject, NewPage, Save, SaveAll, Update, Preview };

// One command: the member that receives its action, the object name, the menu caption, the hint
// for status and tool tip, the start state and the icon.
struct TCommandRow {
  TActionMember member;
  const char* name;
  const char* caption;  // menu caption, UTF-8
  const char* hint;     // nullptr: the command has no hint
  bool enabledAtStart;
  TCommandIcon icon;
  bool iconOnlyWhileEnabled;  // the menu entry shows its icon only while enabled
};

// Every command; there is no project at start-up, so only the commands that
// need none are enabled.
const TCommandRow kCommands[] = {
    {&TfmMain::actNewProject, "actNewProject", "Neues &Projekt", "Neues Projekt", true,
     TCommandIcon::NewProject, false},
    {&TfmMain::actNewPage, "actNewPage", "Neue Seite", "Neue Seite", false, TCommandIcon::NewPage,
     true},
    {&TfmMain::actNewTemplate, "actNewTemplate", "Neue Vorlage", "Neue Vorlage", false,
     TCommandIcon::None, false},
    {&TfmMain::actLoadProject, "actLoadProject", "Projekt öffnen", "Projekt öffnen", true,
     TCommandIcon::OpenProject, false},
    {&TfmMain::actLoadPage, "actLoadPage", "Seite öffnen", "Öffnen", false, TCommandIcon::None,
     false},
    {&TfmMain::actLoadTemplate, "actLoadTemplate", "Vorlage öffnen", "Öffnen", false,
     TCommandIcon::None, false},
    {&TfmMain::actSaveProject, "actSaveProject", "Projekt speichern", "Projekt speichern", false,
     TCommandIcon::None, false},
    {&TfmMain::actSaveProjectAs, "actSaveProjectAs", "Projekt speichern unter...",
     "Projekt speichern unter...", false, TCommandIcon::None, false},
    {&TfmMain::actSavePageOrTemplate, "actSavePageOrTemplate", "&Speichern", "Speichern", false,
     TCommandIcon::Save, true},
    {&TfmMain::actSavePageOrTemplateAs, "actSavePageOrTemplateAs", "Speichern unter...",
     "Speichern unter...", false, TCommandIcon::None, false},
    {&TfmMain::actSaveAll, "actSaveAll", "Alles speichern", "Alles speichern", false,
     TCommandIcon::SaveAll, true},
    {&TfmMain::actClose, "actClose", "Schließen", "Schließen", false, TCommandIcon::None, false},
    {&TfmMain::actCloseAll, "actCloseAll", "Alles schließen", "Projekt mit allen Seiten schließen",
     false, TCommandIcon::None, false},
    {&TfmMain::actRemoveFromProject, "actRemoveFromProject", "Aus Projekt entfernen",
     "Aus Projekt entfernen", false, TCommandIcon::None, false},
    {&TfmMain::actExitProgram, "actExitProgram", "Programm beenden", nullptr, true,
     TCommandIcon::None, false},
    {&TfmMain::actUndo, "actUndo", "&Rückgängig", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actRedo, "actRedo", "&Wiederholen", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actCut, "actCut", "Ausschneiden", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actCopy, "actCopy", "Kopieren", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actPaste, "actPaste", "Einfügen", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actDelete, "actDelete", "Löschen", nullptr, false, TCommandIcon::None, false},
    {&TfmMain::actViewWebeditor, "actViewWebeditor", "Webeditor", "Öffne Webeditor", true,
     TCommandIcon::None, false},
    {&TfmMain::actViewObjectinspector, "actViewObjectinspector", "Objektinspektor",
     "Öffne Objektinspektor", true, TCommandIcon::None, false},
    {&TfmMain::actViewPageList, "actViewPageList", "Seitenliste", "Öffne Seitenliste", true,
     TCommandIcon::None, false},
    {&TfmMain::actUpdateWebsite, "actUpdateWebsite", "Website aktualisieren",
     "Website aktualisieren", false, TCommandIcon::Update, true},
    {&TfmMain::actBuildWebsite, "actBuildWebsite", "Website erstellen", "Website erstellen", false,
     TCommandIcon::None, false},
    {&TfmMain::actBrowse, "actBrowse", "Browservorschau", "Browser-Vorschau", false,
     TCommandIcon::Preview, true},
    {&TfmMain::actProjectOptions, "actProjectOptions", "Projekt-Optionen", "Projekt-Optionen",
     false, TCommandIcon::None, false},
    {&TfmMain::actHandbook, "actHandbook", "Handbuch", nullptr, true, TCommandIcon::None, false},
    {&TfmMain::actAbout, "actAbout", "Info", nullptr, true, TCommandIcon::None, false},
    {&TfmMain::actWebsite, "actWebsite", "Website", nullptr, true, TCommandIcon::None, false},
};

// The action of each project command, in the order of TProjectCommand.
const TActionMember kProjectCommandActions[] = {
    &TfmMain::actNewPage,          &TfmMain::actNewTemplate,        &TfmMain::actLoadPage,
    &TfmMain::actLoadTemplate,     &TfmMain::actSaveProject,        &TfmMain::actSaveProjectAs,
    &TfmMain::actSavePageOrTemplate, &TfmMain::actSavePageOrTemplateAs, &TfmMain::actSaveAll,
    &TfmMain::actClose,            &TfmMain::actCloseAll,           &TfmMain::actRemoveFromProject,
    &TfmMain::actBuildWebsite,     &TfmMain::actUpdateWebsite,      &TfmMain::actBrowse,
    &TfmMain::actProjectOptions,
};
// CommandAction indexes this table by TProjectCommand, so its length must match the command count;
// a command added without an action stops the build here.
static_assert(std::size(kProjectCommandActions) == kProjectCommandCount, "one action per project command");

struct TMenuRow {
  const char* title;
  std::vector<TActionMember> entries;
};

// Each menu in bar order, its entries given by member pointer; kSeparator entries become
// separators.
const TMenuRow kMenus[] = {
    {"&Datei",
     {&TfmMain::actNewProject, &TfmMain::actNewPage, &TfmMain::actNewTemplate, kSeparator,
      &TfmMain::actLoadProject, &TfmMain::actLoadPage, &TfmMain::actLoadTemplate, kSeparator,
      &TfmMain::actSaveProject, &TfmMain::actSaveProjectAs, &TfmMain::actSavePageOrTemplate,
      &TfmMain::actSavePageOrTemplateAs, &TfmMain::actSaveAll, kSeparator, &TfmMain::actClose,
      &TfmMain::actCloseAll, &TfmMain::actRemoveFromProject, kSeparator, &TfmMain::actExitProgram}},
    {"&Bearbeiten",
     {&TfmMain::actUndo, &TfmMain::actRedo, kSeparator, &TfmMain::actCut, &TfmMain::actCopy, &TfmMain::actPaste,
      &TfmMain::actDelete}},
    {"&Ansicht",
     {&TfmMain::actViewWebeditor, &TfmMain::actViewObjectinspector, &TfmMain::actViewPageList}},
    {"Projekt",
     {&TfmMain::actUpdateWebsite, &TfmMain::actBuildWebsite, &TfmMain::actBrowse, kSeparator,
      &TfmMain::actProjectOptions}},
    {"&Hilfe", {&TfmMain::actHandbook, kSeparator, &TfmMain::actAbout, &TfmMain::actWebsite}},
};

// The tool bar before its contact button, left to right.
const TActionMember kToolBar[] = {
    &TfmMain::actNewProject,
    &TfmMain::actLoadProject,
    &TfmMain::actNewPage,
    kSeparator,
    &TfmMain::actSavePageOrTemplate,
    &TfmMain::actSaveAll,
    kSeparator,
    &TfmMain::actUpdateWebsite,
    &TfmMain::actBrowse,
    kSeparator,
};

constexpr int kIconSize = 32;

// The style's icon of the given kind drawn on a transparent square.
QPixmap StylePixmap(const QStyle* style, QStyle::StandardPixmap kind, int size) {
  return style->standardIcon(kind).pixmap(size, size);
}

// A blank page with a green plus; the plus turns grey with the rest of the
// icon while the command is disabled, which a blank page alone would not show.
QIcon NewPageIcon(const QStyle* style) {
  QPixmap icon = StylePixmap(style, QStyle::SP_FileIcon, kIconSize);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // The plus is centred at 72% of the side with arms 20% long: about (23, 23) with arms of 6.4
  // pixels on the 32-pixel icon.
  const QPointF centre(kIconSize * 0.72, kIconSize * 0.72);
  const qreal arm = kIconSize * 0.2;
  // The white stroke is drawn first and wider, so it leaves an outline around the green one drawn
  // over it.
  for (const auto& [colour, width] :
       {std::pair{QColor(Qt::white), 7.0}, std::pair{QColor(0x2e, 0x9e, 0x2e), 4.0}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
  }
  painter.end();
  return QIcon(icon);
}

// Two overlapping "save" icons, unless the style has one of its own.
QIcon SaveAllIcon(const QStyle* style) {
  QIcon own = style->standardIcon(QStyle::SP_DialogSaveAllButton);
  if (!own.isNull()) return own;
  // Each copy takes three quarters of the side, 24 of 32 pixels, one at the top left and one at
  // the bottom right, so they overlap from 8 to 24.
  const int part = kIconSize * 3 / 4;
  const QPixmap save = StylePixmap(style, QStyle::SP_DialogSaveButton, part);
  QPixmap icon(kIconSize, kIconSize);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.drawPixmap(0, 0, save);
  painter.drawPixmap(kIconSize - part, kIconSize - part, save);
  painter.end();
  return QIcon(icon);
}

// Maps a row's icon kind to an icon; None gives a null icon, which CreateActions does not set.
QIcon CommandIcon(const QStyle* style, TCommandIcon kind) {
  switch (kind) {
    case TCommandIcon::None: return QIcon();
    case TCommandIcon::NewProject: return style->standardIcon(QStyle::SP_FileDialogNewFolder);
    case TCommandIcon::OpenProject: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case TCommandIcon::NewPage: return NewPageIcon(style);
    case TCommandIcon::Save: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case TCommandIcon::SaveAll: return SaveAllIcon(style);
    case TCommandIcon::Update: return style->standardIcon(QStyle::SP_BrowserReload);
    case TCommandIcon::Preview: return style->standardIcon(QStyle::SP_MediaPlay);
  }
  return QIcon();
}

}  // namespace

// The session (program record, project record, text content buffer, ...) comes first; the
// windows and dialogs follow.
TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent),
      UiPort(this),
      EditorSession(std::make_unique<TSession>(ProgramDirectory(), UiPort, &Metrics, nullptr)) {
  // The order matters: the change adapter needs the session's project record and inspector, the
  // editor needs the palette and the adapter, and the docks need the editor and the inspector
  // window.
  setWindowTitle(QString::fromUtf8(kStartCaption));
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreatePalette();
  Changes = new TChangeAdapter(PrjInfo(), Inspector(), this);
  fmEditor = new TfmEditor(Session(), *Palette, *Changes);
  fmObjectinspector = new TfmObjectinspector(Inspector(), *Changes);
  PropertyDialogs = std::make_unique<TPropertyDialogs>(Session(), *Changes, this);
  // The dialogs go in once the inspector window exists; SetDialogs places its editor again.
  fmObjectinspector->SetDialogs(PropertyDialogs.get());
  Docks = new TProjectDocks(*this, Commands(), *Changes, fmEditor, fmObjectinspector);
  ListsDock = Docks->dockPageList;
  // The window watches the page list's resizes to learn the width the user gives it.
  ListsDock->installEventFilter(this);
  fmProjectOptions = new TfmProjectOptions(this);
  AboutBox = new TAboutBox(QString::fromStdString(ProgInfo().ProgVersion), this);
  fmWebView = new TfmWebView(this);
  ConnectCommands();
  // Title and enabled states are brought in line with the session, which has no project yet.
  ShowCommandState();
  resize(1000, 640);
}

TfmMain::~TfmMain() {
  // The views let go of the windows before the project record frees them.
  delete Docks;
  // Each pointer is cleared after its delete; the session goes last because the adapter and the
  // editor were built with references into it.
  Docks = nullptr;
  delete fmEditor;
  fmEditor = nullptr;
  delete fmObjectinspector;
  fmObjectinspector = nullptr;
  PropertyDialogs.reset();
  delete Changes;
  Changes = nullptr;
  EditorSession.reset();
}

void TfmMain::CreateActions() {
  // Each row makes one action owned by the window and stores it in the member the row names; rows
  // without a hint keep the default status and tool tips.
  for (const TCommandRow& row : kCommands) {
    auto* action = new QAction(QString::fromUtf8(row.caption), this);
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.hint) {
      action->setStatusTip(QString::fromUtf8(row.hint));
      action->setToolTip(QString::fromUtf8(row.hint));
    }
    if (row.icon != TCommandIcon::None) action->setIcon(CommandIcon(style(), row.icon));
    action->setEnabled(row.enabledAtStart);
    // The menu icon follows the enabled state through enabledChanged, starting from the state just
    // set.
    if (row.iconOnlyWhileEnabled) {
      // Only the menu entry hides its icon; the tool bar button keeps it.
      action->setIconVisibleInMenu(action->isEnabled());
      connect(action, &QAction::enabledChanged, action, &QAction::setIconVisibleInMenu);
    }
    this->*row.member = action;
  }
  // Shortcuts are set after the loop because the action members are only filled in by it.
  actSavePageOrTemplate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  actUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  actRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  actCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  actCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  actPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  actDelete->setShortcut(QKeySequence(Qt::Key_Delete));
}

bool TfmMain::OpenProjectFile(const QString& file) {
  // Title and command states are refreshed whether or not the project opened.
  const bool opened = Commands().LoadProjectFile(file.toStdString());
  ShowCommandState();
  return opened;
}

template <typename TCommand>
void TfmMain::Run(QAction* action, TCommand command) {
  // Every command first calls LeaveTextArea on the editor and afterwards refreshes the title and
  // all command states, so each action needs only its own call.
  connect(action, &QAction::triggered, this, [this, command] {
    fmEditor->LeaveTextArea();
    command();
    ShowCommandState();
  });
}

void TfmMain::ConnectCommands() {
  // The commands and the session are captured by reference; both belong to the session the window
  // keeps until its destructor.
  TProjectCommands& c = Commands();
  Run(actNewProject, [&c] { c.NewProject(); });
  Run(actNewPage, [&c] { c.CmdNewPage(); });
  Run(actNewTemplate, [&c] { c.CmdNewTemplate(); });
  Run(actLoadProject, [&c] { c.LoadProject(); });
  Run(actLoadPage, [&c] { c.CmdLoadPage(); });
  Run(actLoadTemplate, [&c] { c.CmdLoadTemplate(); });
  Run(actSaveProject, [&c] { c.SaveProject(); });
  Run(actSaveProjectAs, [&c] { c.SaveProjectAs(); });
  Run(actSavePageOrTemplate, [&c] { c.CmdSavePageOrTemplate(); });
  Run(actSavePageOrTemplateAs, [&c] { c.CmdSavePageOrTemplateAs(); });
  Run(actSaveAll, [&c] { c.SaveAll(); });
  Run(actClose, [&c] { c.CmdClose(); });
  Run(actCloseAll, [&c] { c.CmdCloseAll(); });
  Run(actRemoveFromProject, [&c] { c.CmdRemoveFromProject(); });
  Run(actExitProgram, [this, &c] {
    // A false result from CmdExitProgram keeps the window open.
    if (!c.CmdExitProgram()) return;
    // The project is closed: the window goes without asking again.
    ExitConfirmed = true;
    close();
  });
  // Showing and then raising brings a hidden or tabbed-behind dock to the front.
  const auto showDock = [](QDockWidget* dock) {
    dock->show();
    dock->raise();
  };
  TSession& session = Session();
  Run(actUndo, [&session] { session.Undo(); });
  Run(actRedo, [&session] { session.Redo(); });
  Run(actCut, [&session] { session.Cut(); });
  Run(actCopy, [&session] { session.Copy(); });
  Run(actPaste, [&session] { session.Paste(); });
  Run(actDelete, [&session] { session.Delete(); });
  Run(actViewWebeditor, [this, showDock] { showDock(Docks->dockEditor); });
  Run(actViewObjectinspector, [this, showDock] { showDock(Docks->dockInspector); });
  Run(actViewPageList, [this, showDock] { showDock(Docks->dockPageList); });
  Run(actUpdateWebsite, [&c] { c.UpdateWebsite(); });
  Run(actBuildWebsite, [&c] { c.BuildWebsite(); });
  Run(actBrowse, [&c] { c.PreviewInBrowser(); });
  Run(actProjectOptions, [this] { ShowProjectOptions(); });
  Run(actHandbook, [&c] { c.OpenHandbook(); });
  Run(actAbout, [this] { AboutBox->exec(); });
  Run(actWebsite, [this] { OpenWebPage(false); });
  // The contact button is a plain tool button, so it bypasses Run and its state refresh.
  connect(btnContact, &QToolButton::clicked, this, [this] { OpenWebPage(true); });
  connect(Docks, &TProjectDocks::WindowsChanged, this, &TfmMain::ShowCommandState);
  // A close request from the docks runs the same path as the Close menu entry.
  connect(Docks, &TProjectDocks::CloseRequested, actClose, &QAction::trigger);
  // The component commands' keys act while the editor has the keyboard; their menu entries
  // act from anywhere.
  for (QAction* action : {actCut, actCopy, actPaste, actDelete}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the actions to the editor gives their widget-scoped shortcuts the widget they act in.
    fmEditor->addAction(action);
  }
  // History, selection, workspace and object-removal changes touch only the edit commands; other
  // kinds need no refresh here.
  connect(Changes, &TChangeAdapter::ModelChanged, this, [this](const TChange& change) {
    switch (change.Kind) {
      case ckHistory:
      case ckSelection:
      case ckWorkspace:
      case ckObjectRemoved: ShowEditCommands(); break;
      default: break;
    }
  });
}

void TfmMain::ShowCommandState() {
  setWindowTitle(QString::fromStdString(Commands().Caption()));
  // The loop relies on TProjectCommand running from 0 to kProjectCommandCount - 1 in the order of
  // kProjectCommandActions.
  for (int i = 0; i < kProjectCommandCount; ++i) {
    const auto command = static_cast<TProjectCommand>(i);
    CommandAction(command)->setEnabled(Commands().Commands().IsEnabled(command));
  }
  ShowEditCommands();
}

void TfmMain::ShowEditCommands() {
  const TSession& session = *EditorSession;
  actUndo->setEnabled(session.CanUndo());
  // The session's caption gets an ampersand in front, so its first letter is the menu's access
  // key.
  actUndo->setText(QStringLiteral("&") + QString::fromStdString(session.UndoCaption()));
  actRedo->setEnabled(session.CanRedo());
  actRedo->setText(QStringLiteral("&") + QString::fromStdString(session.RedoCaption()));
  // Cut, Copy and Delete are enabled by the same CanCopy test.
  actCut->setEnabled(session.CanCopy());
  actCopy->setEnabled(session.CanCopy());
  actPaste->setEnabled(session.CanPaste());
  actDelete->setEnabled(session.CanCopy());
}

void TfmMain::ShowProjectOptions() {
  // The dialog is filled from the project each time; its options go back only when it is accepted.
  fmProjectOptions->SetOptions(Commands().ProjectOptions());
  if (fmProjectOptions->exec() == QDialog::Accepted) Commands().SetProjectOptions(fmProjectOptions->Options());
}

void TfmMain::OpenWebPage(bool contact) {
  const bool opened = contact ? Commands().OpenContactPage() : Commands().OpenProductWebPage();
  // When the page cannot be opened, the window's own web view shows the address instead.
  if (!opened) fmWebView->ShowAddress(QString::fromUtf8(contact ? kContactWebAddress : kProductWebAddress));
}

// Room the window gains or loses goes to the page being edited; the lists beside it keep the
// width the user gave them. The dock layout shares the new width out proportionally while the
// window's own size changes, so the lists get their width back right after.
void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // LastSize lets the event filter tell a window resize from a drag of the lists.
  LastSize = size();
  // The width is set back only after this event returns, once the dock layout has shared out the
  // new size.
  QTimer::singleShot(0, this, [this] {
    QDockWidget* lists = ListsDock;
    if (!lists || lists->isFloating() || !lists->isVisible()) return;
    // The first run with the lists docked and visible only records the width they were laid out
    // with.
    if (ListsWidth < 0) {
      ListsWidth = lists->width();  // as first laid out
      return;
    }
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    // Example: with the window 1000 wide, the lists at 250 and a 4-pixel separator, the editor
    // dock is asked for 746.
    resizeDocks({lists, Docks->dockEditor}, {ListsWidth, width() - ListsWidth - separator}, Qt::Horizontal);
  });
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  // A resize of the lists while the window keeps its size is the user's choice.
  if (watched == ListsDock && event->type() == QEvent::Resize && size() == LastSize)
    ListsWidth = ListsDock->width();
  return QMainWindow::eventFilter(watched, event);
}

void TfmMain::closeEvent(QCloseEvent* event) {
  fmEditor->LeaveTextArea();
  // An exit already confirmed through the menu is not asked again; otherwise CmdExitProgram
  // decides, and a false result keeps the window open.
  if (ExitConfirmed || Commands().CmdExitProgram()) {
    ExitConfirmed = true;
    event->accept();
  } else {
    event->ignore();
  }
  // The states are refreshed whether the close went ahead or not.
  ShowCommandState();
}

void TfmMain::CreateMenus() {
  for (const TMenuRow& row : kMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.title));
    // Entries equal to kSeparator become separators; the rest are the actions from CreateActions,
    // which must have run first.
    for (TActionMember entry : row.entries) {
      if (entry == kSeparator) {
        menu->addSeparator();
      } else {
        menu->addAction(this->*entry);
      }
    }
  }
}

void TfmMain::CreateToolBar() {
  tbMain = addToolBar(QString());
  tbMain->setObjectName(QStringLiteral("tbMain"));
  // The main tool bar is fixed in place and cannot float.
  tbMain->setMovable(false);
  tbMain->setFloatable(false);
  for (TActionMember entry : kToolBar) {
    if (entry == kSeparator) {
      tbMain->addSeparator();
    } else {
      tbMain->addAction(this->*entry);
    }
  }
  // The contact button comes last, after the list's trailing separator, and shows text only.
  btnContact = new QToolButton(tbMain);
  btnContact->setObjectName(QStringLiteral("btnContact"));
  btnContact->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnContact->setText(QString::fromUtf8("Kontakt (Fehler melden, Verbesserungsvorschläge ...)"));
  tbMain->addWidget(btnContact);
}

void TfmMain::CreatePalette() {
  // The break puts the palette bar on a row of its own below the main tool bar.
  addToolBarBreak();
  QToolBar* bar = addToolBar(QString());
  bar->setObjectName(QStringLiteral("tbPalette"));
  bar->setMovable(false);
  bar->setFloatable(false);
  Palette = new TComponentPalette(UiPort, bar);
  bar->addWidget(Palette);
}

QAction* TfmMain::CommandAction(TProjectCommand command) const {
  // Reads the action through the member pointer listed for this command.
  return this->*kProjectCommandActions[command];
}

}  // namespace zindora

#include "ui/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <utility>
#include <vector>

namespace zindora {

namespace {

using TActionMember = QAction* TfmMain::*;

// Marks a separator in the menu and tool bar lists below.
constexpr TActionMember kSeparator = nullptr;
// The icons of the menu entries and tool bar buttons.
enum class TCommandIcon { None, NewProject, OpenProject, NewPage, Save, SaveAll, Update, Preview };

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

struct TMenuRow {
  const char* title;
  std::vector<TActionMember> entries;
};

const TMenuRow kMenus[] = {
    {"&Datei",
     {&TfmMain::actNewProject, &TfmMain::actNewPage, &TfmMain::actNewTemplate, kSeparator,
      &TfmMain::actLoadProject, &TfmMain::actLoadPage, &TfmMain::actLoadTemplate, kSeparator,
      &TfmMain::actSaveProject, &TfmMain::actSaveProjectAs, &TfmMain::actSavePageOrTemplate,
      &TfmMain::actSavePageOrTemplateAs, &TfmMain::actSaveAll, kSeparator, &TfmMain::actClose,
      &TfmMain::actCloseAll, &TfmMain::actRemoveFromProject, kSeparator, &TfmMain::actExitProgram}},
    {"&Bearbeiten", {}},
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
  const QPointF centre(kIconSize * 0.72, kIconSize * 0.72);
  const qreal arm = kIconSize * 0.2;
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

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Zindora - Betaversion"));
  CreateActions();
  CreateMenus();
  CreateToolBar();
  resize(900, 160);
}

void TfmMain::CreateActions() {
  for (const TCommandRow& row : kCommands) {
    auto* action = new QAction(QString::fromUtf8(row.caption), this);
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.hint) {
      action->setStatusTip(QString::fromUtf8(row.hint));
      action->setToolTip(QString::fromUtf8(row.hint));
    }
    if (row.icon != TCommandIcon::None) action->setIcon(CommandIcon(style(), row.icon));
    action->setEnabled(row.enabledAtStart);
    if (row.iconOnlyWhileEnabled) {
      // Only the menu entry hides its icon; the tool bar button keeps it.
      action->setIconVisibleInMenu(action->isEnabled());
      connect(action, &QAction::enabledChanged, action, &QAction::setIconVisibleInMenu);
    }
    this->*row.member = action;
  }
  actSavePageOrTemplate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // Without a project there is nothing to save, so ending the program needs no question yet.
  connect(actExitProgram, &QAction::triggered, this, &QWidget::close);
}

void TfmMain::CreateMenus() {
  for (const TMenuRow& row : kMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.title));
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
  tbMain->setMovable(false);
  tbMain->setFloatable(false);
  for (TActionMember entry : kToolBar) {
    if (entry == kSeparator) {
      tbMain->addSeparator();
    } else {
      tbMain->addAction(this->*entry);
    }
  }
  btnContact = new QToolButton(tbMain);
  btnContact->setObjectName(QStringLiteral("btnContact"));
  btnContact->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnContact->setText(QString::fromUtf8("Kontakt (Fehler melden, Verbesserungsvorschläge ...)"));
  tbMain->addWidget(btnContact);
}

QAction* TfmMain::Action(const QString& name) const {
  for (const TCommandRow& row : kCommands) {
    if (name == QLatin1String(row.name)) return this->*row.member;
  }
  return nullptr;
}

bool TfmMain::SetCommandEnabled(const QString& name, bool enabled) {
  QAction* action = Action(name);
  if (!action) return false;
  action->setEnabled(enabled);
  return true;
}

}  // namespace zindora

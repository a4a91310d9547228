/*
 * Builds the palette as one tab per entry of PaletteTabs, each holding a tool bar, and puts one
 * checkable action per entry of PaletteButtons on the tool bar whose tab name matches. All actions
 * share one exclusive group, so checking one unchecks the rest on every tab. Buttons is filled in
 * table order, so its index equals the PaletteButtons index; ButtonClicked, Button and ButtonOf
 * all rely on that.
 */
#include "ui/palette/component_palette.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

#include "core/design/palette.h"
#include "core/ports/ui_port.h"
#include "ui/palette/kind_icon.h"

namespace zindora {

namespace {

constexpr const char* OldTextAreaNotice =
    "Diese Komponente wird eventuell in nachfolgenden Versionen nicht mehr zur Verfügung stehen. Sie "
    "können stattdessen die neue Textbereich-Komponente verwenden";

// "sbWO" and the kind's class name without its "TW"; buttons without a kind of their own (or
// a second button of a kind) are named after their hint.
QString ButtonName(const TPaletteButton& button, bool firstOfKind) {
  // Skipping two characters drops the class name's prefix, so a class "TWXyz" gives "sbWOXyz".
  if (button.Kind && firstOfKind) return QStringLiteral("sbWO") + QLatin1String(WebObjectClassName(*button.Kind) + 2);
  QString name = QStringLiteral("sbWO");
  // Only ASCII letters and digits of the hint are kept, so a hint "Neu 1!" on tab "X" gives
  // "sbWONeu1X". The tab is appended so equal hints on two tabs still get distinct names.
  for (const QChar c : QString::fromUtf8(button.Hint))
    if (c.isLetterOrNumber() && c.unicode() < 128) name += c;
  return name + QLatin1String(button.Tab);
}

}  // namespace

TComponentPalette::TComponentPalette(TUiPort& ui, QWidget* parent) : QTabWidget(parent), Ui(ui) {
  setObjectName(QStringLiteral("pcComponents"));
  setDocumentMode(true);
  Group = new QActionGroup(this);
  Group->setExclusive(true);
  for (const char* tab : PaletteTabs) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tb") + QLatin1String(tab));
    bar->setIconSize(QSize(24, 24));
    bar->setMovable(false);
    ToolBars.push_back(bar);
    addTab(bar, QString::fromUtf8(tab));
  }
  std::vector<TWebObjectType> named;
  for (std::size_t i = 0; i < PaletteButtons.size(); ++i) {
    const TPaletteButton& button = PaletteButtons[i];
    std::size_t tab = 0;
    while (QLatin1String(PaletteTabs[tab]) != QLatin1String(button.Tab)) ++tab;
    // Only the first table entry of a kind gets the class-based name. Later entries fall back to
    // the hint name so object names stay distinct.
    const bool firstOfKind =
        button.Kind && std::find(named.begin(), named.end(), *button.Kind) == named.end();
    if (firstOfKind) named.push_back(*button.Kind);

    // A button without a kind shows the page picture.
    auto* action = new QAction(KindIcon(button.Kind.value_or(wotPage)), QString::fromUtf8(button.Hint), Group);
    action->setObjectName(ButtonName(button, firstOfKind));
    action->setToolTip(QString::fromUtf8(button.Hint));
    action->setCheckable(true);
    action->setVisible(button.Shown);
    action->setEnabled(button.Enabled);
    ToolBars[tab]->addAction(action);
    // Captures the table index so the click reads the same PaletteButtons entry.
    connect(action, &QAction::triggered, this, [this, i] { ButtonClicked(i); });
    Buttons.push_back(action);
  }
  // setChecked does not emit triggered, so ButtonClicked does not run and ChosenKind stays empty.
  if (QAction* picture = ButtonOf(wotImage)) picture->setChecked(true);
}

void TComponentPalette::ButtonClicked(std::size_t index) {
  const TPaletteButton& button = PaletteButtons[index];
  // The exclusive group has released every other button already.
  if (button.Kind == wotText) Ui.ShowMessage(OldTextAreaNotice, TMsgIcon::Information, "");
  // A button without a kind keeps the previous choice, yet the signal still fires.
  if (button.Kind) ChosenKind = button.Kind;
  emit NewObjectKindChanged();
}

// Linear search that returns the first entry matching both tab and hint.
QAction* TComponentPalette::Button(const QString& tab, const QString& hint) const {
  for (std::size_t i = 0; i < PaletteButtons.size(); ++i)
    if (tab == QString::fromUtf8(PaletteButtons[i].Tab) && hint == QString::fromUtf8(PaletteButtons[i].Hint))
      return Buttons[i];
  return nullptr;
}

QAction* TComponentPalette::ButtonOf(TWebObjectType kind) const {
  for (std::size_t i = 0; i < PaletteButtons.size(); ++i)
    if (PaletteButtons[i].Kind == kind && PaletteButtons[i].Shown) return Buttons[i];
  return nullptr;
}

}  // namespace zindora

#pragma once
#include <array>
#include <optional>

#include "core/model/web_object_type.h"

namespace zindora {

// One button of the component palette: its tab, its hint (which is its caption), the kind it
// chooses (none: it only releases the other buttons), and whether it is shown and enabled.
struct TPaletteButton {
  const char* Tab;
  const char* Hint;
  std::optional<TWebObjectType> Kind;
  bool Shown = true;
  bool Enabled = true;
};

// The palette's tabs in their order.
inline constexpr std::array<const char*, 5> PaletteTabs{"Standard", "Formular", "Navigation", "Datenbank",
                                                        "Datensteuerung"};

// Every palette button, tab by tab, in the order they stand on their tab.
inline const std::array<TPaletteButton, 36> PaletteButtons{{
    {"Standard", "Textfeld", wotLabel},
    {"Standard", "Textbereich (alt)", wotText},
    {"Standard", "Textbereich (neu)", wotText2},
    {"Standard", "Bild", wotImage},
    {"Standard", "Tabelle", wotTable},
    {"Standard", "Balkendiagramm", wotBarChart},
    {"Standard", "Liniendiagramm", wotLineChart, false},
    {"Standard", "Kreisdiagramm", wotPieChart, false},
    {"Formular", "Formular", wotForm},
    {"Formular", "Eingabefeld", wotEdit},
    {"Formular", "Eingabebereich", wotMemo},
    {"Formular", "Auswahlfeld", wotCheckBox},
    {"Formular", "Optionsschalter", wotRadioButton},
    {"Formular", "Optionsschaltergruppe", wotRadioGroup},
    {"Formular", "Feldauswahl", std::nullopt, false},
    {"Formular", "Pulldown-Menü", wotComboBox, false, false},
    {"Formular", "Liste", std::nullopt, false},
    {"Formular", "Schaltfläche", wotButton},
    {"Navigation", "Menüstruktur", wotMenuStructure},
    {"Navigation", "Vertikales Menü", wotVerticalMenu},
    {"Navigation", "Horizontales Menü", wotHorizontalMenu},
    {"Navigation", "Breadcrumb-Navigation", wotBreadcrumbMenu},
    {"Datenbank", "Datenbank", wotDatabase},
    {"Datenbank", "Datenquelle", wotDataSource},
    {"Datenbank", "Daten-Menüstruktur", wotDataMenuStructure},
    {"Datenbank", "Datenmenü-Eintrag", wotDataMenuItem},
    {"Datensteuerung", "Daten-Textfeld", wotDataLabel},
    {"Datensteuerung", "Daten-Textbereich", wotDataMemo},
    {"Datensteuerung", "Daten-Tabelle", wotDataTableView},
    {"Datensteuerung", "Daten-Auswahlliste", wotDataListBox},
    {"Datensteuerung", "Feldauswahl-Liste", std::nullopt, false, false},
    {"Datensteuerung", "Daten-Optionsschaltergruppe", wotDataRadioGroup},
    {"Datensteuerung", "Daten-Balkendiagramm", wotDataBarChart},
    {"Datensteuerung", "Liniendiagramm", std::nullopt, false},
    {"Datensteuerung", "Kreisdiagramm", std::nullopt, false},
    {"Datensteuerung", "Feldauswahl", wotCheckBox, false},
}};

}  // namespace zindora

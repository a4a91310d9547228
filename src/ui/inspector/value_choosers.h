#pragma once
#include <optional>
#include <string>

namespace zindora {

class TUiPort;

// The picture file of an image's "Dateiname" row: the file dialog "Bilddatei öffnen" starts at
// the current picture; the chosen file is stored relative to the project folder when it lies
// below it. Nothing when the dialog was cancelled.
std::optional<std::string> ChoosePictureFile(TUiPort& ui, const std::string& projectDir, const std::string& current);

// The folder of a database's "Pfad" row ("Datenbankverzeichnis wählen"), relative to the project
// folder when it lies below it and ending in "\". Nothing when cancelled or unchanged.
std::optional<std::string> ChooseDatabaseFolder(TUiPort& ui, const std::string& projectDir, const std::string& current);

}  // namespace zindora

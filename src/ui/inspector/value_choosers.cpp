/*
 * Runs the picture-file and folder dialogs through the UI port. Each starts from the current
 * value, made native against the project folder, or from the project folder when there is none,
 * and turns the choice back into a stored path.
 */
#include "ui/inspector/value_choosers.h"

#include "core/base/stored_path.h"
#include "core/ports/ui_port.h"

namespace zindora {

std::optional<std::string> ChoosePictureFile(TUiPort& ui, const std::string& projectDir, const std::string& current) {
  TFileDialogOptions options;
  options.Title = "Bilddatei öffnen";
  options.Filter = "Bilder|*.png;*.jpg;*.jpeg;*.gif;*.bmp|Alle Dateien|*.*";
  options.FileName = current.empty() ? projectDir : ToNativePath(current, projectDir);
  const auto chosen = ui.OpenFileDialog(options);
  if (!chosen) return std::nullopt;
  return ToStoredPath(*chosen, projectDir);
}

std::optional<std::string> ChooseDatabaseFolder(TUiPort& ui, const std::string& projectDir, const std::string& current) {
  const std::string start = current.empty() ? projectDir : ToNativePath(current, projectDir);
  const auto chosen = ui.DirectoryDialog("Datenbankverzeichnis wählen", start);
  if (!chosen) return std::nullopt;
  std::string value = ToStoredPath(*chosen, projectDir);
  // Every folder value ends in a backslash: "img" becomes "img\".
  if (value.empty() || value.back() != '\\') value += '\\';
  // The comparison comes after the backslash is added, so picking the current folder again gives
  // nothing.
  if (value == current) return std::nullopt;
  return value;
}

}  // namespace zindora

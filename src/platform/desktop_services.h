#pragma once
#include <optional>
#include <string>

namespace zindora {

// The desktop's clipboard and default programs, for the UI port. They need a QGuiApplication.

// The clipboard's text; nothing when it holds no text.
std::optional<std::string> DesktopClipboardText();
// Puts text on the clipboard; false when there is no clipboard.
bool SetDesktopClipboardText(const std::string& text);

// Opens a file or a web address in its default program. An address with a scheme
// ("https://…", "mailto:…", "file:…") is opened as it is; anything else is a file path (a
// drive letter such as "C:" is no scheme). Returns the error text to show, empty on success.
std::string OpenWithDefaultProgram(const std::string& address);

// The error texts of OpenWithDefaultProgram, those the German system gives.
inline constexpr const char* kFileNotFoundText = "Das System kann die angegebene Datei nicht finden.";
inline constexpr const char* kNoAssociationText =
    "Für die angegebene Datei ist dieser Vorgang keiner Anwendung zugeordnet.";

}  // namespace zindora

/*
 * Writes messages and questions to the error stream and counts them. The texts of error messages
 * are kept in order.
 */
#include "cli/console_ui_port.h"

namespace zindora::cli {

void TConsoleUiPort::ShowMessage(const std::string& text, TMsgIcon icon, const std::string&) {
  Err << text << "\n";
  ++Messages;
  if (icon == TMsgIcon::Error) ErrorTexts.push_back(text);
}

TMsgAnswer TConsoleUiPort::Ask(const std::string& text, TMsgIcon, TMsgButtons buttons) {
  Err << text << " (" << (buttons == TMsgButtons::Ok ? "OK" : "Nein") << ")\n";
  ++Messages;
  // A lone OK button is answered OK; any other choice is answered No.
  return buttons == TMsgButtons::Ok ? TMsgAnswer::Ok : TMsgAnswer::No;
}

std::string TConsoleUiPort::OpenAddress(const std::string&) { return "the command-line tool opens nothing"; }

}  // namespace zindora::cli

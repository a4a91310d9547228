#pragma once
#include <QGuiApplication>
#include <memory>

namespace zindora {

// Creates the QGuiApplication that font and picture measurement (TQtMetrics) and the
// clipboard need, for a program that has none yet: the command-line tool. Returns nothing
// when the program already has an application object (the editor's QApplication).
//
// Unless QT_QPA_PLATFORM says otherwise the application runs on the "offscreen" platform:
// the tool shows no window, so it needs no display and works the same in a desktop session,
// over a remote shell and in a build job. Measurements do not depend on the platform (they
// are taken at a fixed 96 pixels per inch with the fonts fontconfig serves), so the editor
// and the tool measure alike.
//
// Qt sees only the program path, never the tool's own arguments, so an argument that looks
// like a Qt option ("-platform", "-style") stays the tool's. Keep the returned object alive
// for as long as anything is measured.
std::unique_ptr<QGuiApplication> EnsureGuiApplication(const char* programPath);

}  // namespace zindora

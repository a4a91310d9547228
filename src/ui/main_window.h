#pragma once
#include <QMainWindow>

namespace zindora {

// The main window: menus, tool bar and the project commands.
class TfmMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmMain(QWidget* parent = nullptr);
};

}  // namespace zindora

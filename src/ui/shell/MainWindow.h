#pragma once

#include <QMainWindow>

namespace vistrel {

// The application's main window; its screens are added as they are built.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace vistrel

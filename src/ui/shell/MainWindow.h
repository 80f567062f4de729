#pragma once

#include <QMainWindow>

namespace vistrel {

class AppModel;

// The application's main window; its screens are added as they are built.
//
// Like every widget that shows texts, it words them in retranslate(), from its constructor and
// again on each QEvent::LanguageChange (see InterfaceLanguage), looking each French key up in
// the model's language.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppModel& model, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const AppModel& m_model;
};

} // namespace vistrel

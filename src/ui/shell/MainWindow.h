#pragma once

#include <QMainWindow>

namespace vistrel {

class ShellViewModel;

// The application's main window; its screens are added as they are built.
//
// Like every widget that shows texts, it words them in retranslate(), from its constructor and
// again on each QEvent::LanguageChange (see InterfaceLanguage), looking each French key up in
// the interface language.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const ShellViewModel& shell, QWidget* parent = nullptr);

    // The frame as the user left it, kept for the next start.
    void saveFrame();

Q_SIGNALS:
    // The user closed the window; it is hidden, not deleted.
    void closed();
    // The window came on screen (not merely back from being minimised).
    void appeared();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();

    void followShell();

    const ShellViewModel& m_shell;
};

} // namespace vistrel

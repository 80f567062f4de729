#pragma once

#include <QTextBrowser>
#include <QWidget>

class QLabel;

namespace vistrel {

class ShellViewModel;

// The manual as the help window shows it: a text browser (it runs no script and fetches
// nothing from the network) that loads only pages and pictures inside the manual's root,
// hands a link the user follows to a secure web address to the browser, and ignores every
// other address. Alt+← and Alt+→ go back and forward.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(ShellViewModel& shell, QString root, QWidget* parent = nullptr);

    const QString& root() const { return m_root; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);

    ShellViewModel& m_shell;
    QString m_root;
};

// The help window's content: the manual of the interface language (French when it has none),
// or, without one, a page that says so. The page is chosen when the view is made; a change of
// the text size scales the text at once without loading it again.
class HelpView final : public QWidget {
    Q_OBJECT
public:
    HelpView(ShellViewModel& shell, const QString& root, QWidget* parent = nullptr);

    // None when the manual is missing.
    HelpBrowser* browser() const { return m_browser; }
    QLabel* placeholderTitle() const { return m_title; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The manual of the window's language, at the section shown, after a change of language.
    void openManualOfLanguage();

    HelpBrowser* m_browser = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
};

} // namespace vistrel

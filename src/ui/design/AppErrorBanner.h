#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QPushButton;

namespace vistrel {

class ManualRoundButton;
class SymbolIcon;
class WrappedPlainText;

// One pending error as a red banner: the message as it came (already in the interface
// language, shown as plain text, whole and selectable), one remedy button when the screen
// knows a remedy, and the close button. It keeps no state of the application: the screen
// says what to show and hears the two presses.
class AppErrorBanner final : public QWidget {
    Q_OBJECT
public:
    explicit AppErrorBanner(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    // The remedy's title as a French key, looked up in the banner's language; none hides the
    // button.
    void setActionTitle(const std::optional<QString>& title);
    // While an operation runs the remedy waits; the close button never does.
    void setActionDisabled(bool disabled);
    // Without a way to dismiss it the banner has no close button.
    void setDismissible(bool dismissible);

    WrappedPlainText* messageText() const { return m_message; }
    QPushButton* actionButton() const { return m_action; }
    ManualRoundButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void actionTriggered();
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void recolour();

    SymbolIcon* m_icon;
    WrappedPlainText* m_message;
    QPushButton* m_action;
    ManualRoundButton* m_close;
    std::optional<QString> m_actionTitle;
};

} // namespace vistrel

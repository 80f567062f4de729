#pragma once

#include <QDialog>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace vistrel {

class BusyIndicator;
class FeedbackCaptures;
class FeedbackMessageEdit;
class FeedbackPreview;
class FeedbackViewModel;
class SymbolIcon;

// The feedback form: the kind of report, the message with its counter, the captures, the
// reply address, the last error to attach, what will be sent, then the footer with the
// outcome of the last sending and the buttons; a thank-you with the site's reference once a
// report is accepted. Return writes a new line in the message (no button is the default);
// Escape is "Annuler", and neither it nor the window's close does anything while the report is
// in flight. Window-modal, 560 points wide, as tall as its form up to a limit set by the screen.
class FeedbackSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 560;
    // The example address in the field: a domain reserved for examples, so it reaches no one.
    static constexpr const char* emailPlaceholder = "prenom.nom@example.com";

    // How tall the form's scrolling part may grow on a screen whose free height is `available`
    // (none without a screen): 670 without a screen, else the free height less 230, never
    // below 310.
    static int scrollHeightLimit(std::optional<int> available);

    explicit FeedbackSheet(FeedbackViewModel& viewModel, QWidget* parent = nullptr);

    FeedbackViewModel& viewModel() const { return m_viewModel; }
    QAbstractButton* kindButton(int index) const;
    FeedbackMessageEdit* messageEditor() const { return m_message; }
    QLabel* counter() const { return m_counter; }
    QLineEdit* emailField() const { return m_email; }
    QLabel* emailWarning() const { return m_emailWarning; }
    QCheckBox* attachLastError() const { return m_attach; }
    FeedbackCaptures* captures() const { return m_captures; }
    FeedbackPreview* preview() const { return m_preview; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* resultMessage() const { return m_result; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* sendButton() const { return m_send; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    QWidget* thankYou() const { return m_thanks; }
    QLabel* reference() const { return m_reference; }
    QPushButton* closeButton() const { return m_closeThanks; }
    bool showsThankYou() const;

    // Both refused while the report is in flight; so is the window's close, which rejects.
    void reject() override;
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildForm();
    QWidget* buildThankYou();
    void follow();
    void retranslate();
    void recolour();
    void fitHeight();

    FeedbackViewModel& m_viewModel;
    QStackedWidget* m_pages;
    QWidget* m_form;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QLabel* m_heading;
    QLabel* m_intro;
    QWidget* m_fields;
    QLabel* m_kindTitle;
    QButtonGroup* m_kinds;
    QLabel* m_messageTitle;
    FeedbackMessageEdit* m_message;
    QLabel* m_counter;
    FeedbackCaptures* m_captures;
    QLabel* m_emailTitle;
    QLineEdit* m_email;
    QLabel* m_emailWarning;
    QLabel* m_emailNote;
    QCheckBox* m_attach;
    FeedbackPreview* m_preview;
    QLabel* m_neverSent;
    SymbolIcon* m_resultIcon;
    QLabel* m_result;
    QWidget* m_resultRow;
    BusyIndicator* m_busy;
    QPushButton* m_cancel;
    QPushButton* m_send;
    QWidget* m_thanks;
    QLabel* m_thanksTitle;
    QLabel* m_reference;
    QPushButton* m_closeThanks;
    // The message the editor holds as last sent to the model, so that the model's answer to a
    // keystroke never sets the editor's text again (and moves its cursor).
    QString m_shownMessage;
    bool m_built = false;
};

} // namespace vistrel

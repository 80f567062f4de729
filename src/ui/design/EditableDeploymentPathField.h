#pragma once

#include <QLineEdit>

namespace vistrel {

// The one-line editor that stands in for a displayed folder path while the user edits it in
// place. Once shown it takes the focus with its whole text selected, a turn of the event loop
// later. Every keystroke is written back at once (`textWritten`). The edit ends once, in one
// of two ways: a commit (Return, the end of editing, a left or right press anywhere but on
// the field, its window no longer active) writes the text and says `committed`; Escape says
// `cancelled` and writes nothing, leaving the bound text to the caller. After that nothing it
// does reaches the caller again: a new edit takes a new field. Removing it while editing says
// nothing either, also when it goes with its page or its window; so the focus leaving it and
// its window's deactivation commit a turn of the event loop later, once a field being
// destroyed is gone.
class EditableDeploymentPathField final : public QLineEdit {
    Q_OBJECT
public:
    explicit EditableDeploymentPathField(const QString& text, QWidget* parent = nullptr);
    ~EditableDeploymentPathField() override;

    // The bound text changed elsewhere: shown at once when it differs from the field's.
    void setBoundText(const QString& text);
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void textWritten(const QString& text);
    void committed();
    void cancelled();

protected:
    // Presses anywhere in the application and the field's window losing activation; every
    // event goes on as it came, so the press that ends the edit still reaches its target.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void commit();
    void commitOnNextTurn();
    void cancel();
    void stopWatching();
    bool isInside(QObject* receiver, const QPointF& position) const;

    bool m_finished = false;
    bool m_watching = false;
    bool m_focusRequested = false;
};

} // namespace vistrel

#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

namespace vistrel {

// The feedback form's message editor. Qt lays a paste into its document in one go, at about
// five microseconds a line: a report of 5 MB and 28,000 lines held the window 140 ms. A paste
// of more lines than one piece holds goes in piece by piece, one piece a turn of the event
// loop, so the window keeps drawing and answering. The outcome is the paste Qt makes: the
// selection replaced, the cursor after the text, one step of undo; the editor shows it once
// whole and then says `textChanged` (the pieces' own `textChanged` come while `isPasting()`).
// Any input meanwhile (a key, a click, a wheel turn, a drop, another paste) first lays the
// rest, so it lands where it would have.
class FeedbackMessageEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    // Line breaks a piece holds: about ten milliseconds of Qt's work.
    static constexpr qsizetype linesAPiece = 2'000;

    explicit FeedbackMessageEdit(QWidget* parent = nullptr);

    bool isPasting() const { return m_pasting; }
    // Lays the rest of a paste now.
    void finishPaste();
    // Drops the rest of a paste, for a text set from outside that replaces it all.
    void abandonPaste();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Where the piece that starts at `from` ends: after its last line break, or the text's end.
    qsizetype pieceEnd(qsizetype from) const;
    void layNextPiece();
    void lay(qsizetype end);
    void finish();
    void inputComes(QEvent* event);

    QString m_paste;
    qsizetype m_laid = 0;
    QTextCursor m_cursor;
    bool m_pasting = false;
};

} // namespace vistrel

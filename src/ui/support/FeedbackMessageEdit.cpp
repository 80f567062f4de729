/*
 * Lays a long paste in pieces: `insertFromMimeData` keeps the text and inserts the first one, then
 * `layNextPiece` queues itself until `m_laid` reaches the end and `finish` gives the editor back.
 * `m_pasting` marks a paste under way; without one, a queued call returns at once.
 */
#include "ui/support/FeedbackMessageEdit.h"

#include <QEvent>
#include <QMimeData>

namespace vistrel {

FeedbackMessageEdit::FeedbackMessageEdit(QWidget* parent)
    : QPlainTextEdit(parent) {}

// With 4,500 line breaks, the pieces end after break 2,000, after break 4,000 and at the end of
// the text.
qsizetype FeedbackMessageEdit::pieceEnd(qsizetype from) const {
    const QChar* units = m_paste.constData();
    qsizetype lines = 0;
    for (qsizetype at = from; at < m_paste.size(); ++at) {
        if (units[at] == u'\n' && ++lines == linesAPiece)
            return at + 1;
    }
    return m_paste.size();
}

void FeedbackMessageEdit::insertFromMimeData(const QMimeData* source) {
    // The members below hold one paste at a time, so the rest of an earlier one must go in before
    // they are overwritten.
    finishPaste();
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    m_paste = source->text();
    m_laid = 0;
    if (pieceEnd(0) == m_paste.size()) {
        // One piece: Qt's own paste.
        m_paste.clear();
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    m_pasting = true;
    // What is on screen stays until the whole paste is in.
    viewport()->setUpdatesEnabled(false);
    m_cursor = textCursor();
    m_cursor.beginEditBlock();
    // The piece replaces the selection in the same step of undo.
    lay(pieceEnd(0));
    m_cursor.endEditBlock();
    QMetaObject::invokeMethod(this, &FeedbackMessageEdit::layNextPiece, Qt::QueuedConnection);
}

void FeedbackMessageEdit::lay(qsizetype end) {
    m_cursor.insertText(m_paste.sliced(m_laid, end - m_laid));
    m_laid = end;
}

void FeedbackMessageEdit::layNextPiece() {
    if (!m_pasting)
        return;
    if (m_laid == m_paste.size()) {
        // The text is read whole once in: a turn of its own.
        finish();
        return;
    }
    // Joining the previous piece's block keeps the whole paste a single undo step.
    m_cursor.joinPreviousEditBlock();
    lay(pieceEnd(m_laid));
    m_cursor.endEditBlock();
    QMetaObject::invokeMethod(this, &FeedbackMessageEdit::layNextPiece, Qt::QueuedConnection);
}

void FeedbackMessageEdit::finishPaste() {
    if (!m_pasting)
        return;
    m_cursor.joinPreviousEditBlock();
    lay(m_paste.size());
    m_cursor.endEditBlock();
    finish();
}

// Unlike `finish`, this emits no `textChanged` and leaves the editor's cursor alone; pieces
// already laid stay in the document.
void FeedbackMessageEdit::abandonPaste() {
    if (!m_pasting)
        return;
    m_pasting = false;
    m_paste.clear();
    m_cursor = {};
    viewport()->setUpdatesEnabled(true);
}

void FeedbackMessageEdit::finish() {
    // Cleared before the signal below, so its listeners find `isPasting()` false.
    m_pasting = false;
    m_paste.clear();
    setTextCursor(m_cursor);
    m_cursor = {};
    viewport()->setUpdatesEnabled(true);
    ensureCursorVisible();
    Q_EMIT textChanged();
}

void FeedbackMessageEdit::inputComes(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        finishPaste();
        break;
    default:
        break;
    }
}

// Keys arrive here and mouse input at the viewport, so both handlers lay the rest before Qt acts
// on the event.
bool FeedbackMessageEdit::event(QEvent* event) {
    inputComes(event);
    return QPlainTextEdit::event(event);
}

bool FeedbackMessageEdit::viewportEvent(QEvent* event) {
    inputComes(event);
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace vistrel

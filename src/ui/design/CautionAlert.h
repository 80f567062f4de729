#pragma once

#include <QMessageBox>

class QPushButton;

namespace vistrel {

// A question asked before something is lost or run: a window-modal message box over
// `window`, opened with open(), its texts plain (a file's or a rule's name is never markup).
// "Annuler" (named `cancel`) is its default and Escape's answer, so a hurried Return does
// nothing; the destructive button, named `destructiveName`, takes a deliberate click. The
// texts are the caller's to word.
class CautionAlert : public QMessageBox {
    Q_OBJECT
public:
    CautionAlert(const QString& name, const QString& destructiveName, QWidget* window);

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* destructiveButton() const { return m_destructive; }
    // The destructive button was the answer.
    bool confirmed() const;

private:
    QPushButton* m_cancel;
    QPushButton* m_destructive;
};

} // namespace vistrel

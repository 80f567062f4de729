#pragma once

#include <QLineEdit>

#include <functional>

namespace vistrel {

// The one-line field of a rename: it takes the focus by itself a turn after it is made and
// selects the name up to its last extension (the whole name when it has none, or when its
// only dot is its first character), counted in UTF-16 units as the field counts them. Return
// submits once and is consumed, so no default button of the sheet answers it as well; Escape
// is left to the sheet. The placeholder (a key) is also its name for screen readers.
class RenameNameField final : public QLineEdit {
    Q_OBJECT
public:
    RenameNameField(const QString& text, QString placeholder, std::function<void()> onSubmit,
                    QWidget* parent = nullptr);

    // How much of `name` the field selects when it takes the focus.
    static int preselectedLength(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void takeFocus();

    QString m_placeholder;
    std::function<void()> m_onSubmit;
};

} // namespace vistrel

#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

// The one page a screen shows until it is built: "Cet écran n’est pas encore disponible.",
// in the language of the window it is in. Nothing on it confirms, sends or changes anything.
class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_label;
};

// A sheet of the main window that is not built yet: the placeholder page and "Fermer". It is
// window-modal and opened with open(), so the rest of the application keeps running; closing
// it in any way (the button, Escape, the window's close) ends in QDialog::finished, where the
// owner writes the model's flag back.
class PlaceholderSheet final : public QDialog {
    Q_OBJECT
public:
    PlaceholderSheet(const QString& name, QWidget* parent);

    QPushButton* closeButton() const { return m_close; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QPushButton* m_close;
};

} // namespace vistrel

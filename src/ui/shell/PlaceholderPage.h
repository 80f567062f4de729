#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class AppModel;

// The one page a screen shows until it is built: "Cet écran n’est pas encore disponible.",
// in the model's language. Nothing on it confirms, sends or changes anything.
class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const AppModel& model, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

private:
    void retranslate();

    const AppModel& m_model;
    QLabel* m_label;
};

// A sheet of the main window that is not built yet: the placeholder page and "Fermer". It is
// window-modal and opened with open(), so the rest of the application keeps running; closing
// it in any way (the button, Escape, the window's close) ends in QDialog::finished, where the
// owner writes the model's flag back.
class PlaceholderSheet final : public QDialog {
    Q_OBJECT
public:
    PlaceholderSheet(const AppModel& model, const QString& name, QWidget* parent);

    QPushButton* closeButton() const { return m_close; }

private:
    void retranslate();

    const AppModel& m_model;
    QPushButton* m_close;
};

} // namespace vistrel

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class SymbolIcon;

// What a screen shows in place of its content while no profile exists: that none is saved,
// what a profile holds, and "Créer un profil". The button only says it was pressed
// (`createRequested`); the screen that places the card answers it, and disables it while an
// operation runs (`setBusy`).
class NoProfileCard final : public QWidget {
    Q_OBJECT
public:
    explicit NoProfileCard(QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* explanation() const { return m_text; }
    QPushButton* createButton() const { return m_create; }
    void setBusy(bool busy);

    // The explanation wraps at 560 points at the small size, scaled with the text size.
    static constexpr int explanationWidth = 560;
    static constexpr int symbolSize = 42;

Q_SIGNALS:
    void createRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void followTextSize();

    SymbolIcon* m_symbol;
    QLabel* m_title;
    QLabel* m_text;
    QPushButton* m_create;
};

} // namespace vistrel

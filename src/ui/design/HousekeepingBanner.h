#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class SymbolIcon;

// A small orange warning: a title, a line of detail and one button. The texts are shown as
// given (the screen words them in the interface language), wrapped, never cut; the button is
// enabled only while the screen says its action may run.
class HousekeepingBanner final : public QWidget {
    Q_OBJECT
public:
    explicit HousekeepingBanner(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& detail, const QString& button);
    void setActionEnabled(bool enabled);

    QLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }
    QPushButton* button() const { return m_button; }

Q_SIGNALS:
    void triggered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void recolour();

    SymbolIcon* m_icon;
    QLabel* m_title;
    QLabel* m_detail;
    QPushButton* m_button;
};

} // namespace vistrel

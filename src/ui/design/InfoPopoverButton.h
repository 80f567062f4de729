#pragma once

#include "core/LocalizableText.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace vistrel {

class ManualRoundButton;

// The explanation a help button shows: its texts (key texts, some with values, such as the
// profile's name) stacked, wrapping in a fixed
// width of 380 and growing in height, in the callout font and the secondary colour. It is a
// frameless tool-tip window of its own when a button opens it; the gallery places one inside
// a page to picture it.
class InfoPopover final : public QFrame {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 380;
    static constexpr int padding = 18;

    explicit InfoPopover(std::vector<LocalizableText> texts, QWidget* parent = nullptr);

    const std::vector<LocalizableText>& texts() const { return m_texts; }
    void setTexts(std::vector<LocalizableText> texts);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    std::vector<LocalizableText> m_texts;
    QVBoxLayout* m_column;
    std::vector<QLabel*> m_labels;
};

// The amber help button (35 points, the "info" glyph) that explains a page. Pointing at it or
// pressing it (Space too) opens the explanation below it; leaving it or Escape closes it, and
// a press never closes it. The explanation is worded in the button's language, also when the
// language changes while it is open, and is the button's accessible description too.
class InfoPopoverButton final : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 35;

    // `label`: the key text of the button's tooltip and accessible name.
    InfoPopoverButton(QString label, QStringList texts, QWidget* parent = nullptr);
    ~InfoPopoverButton() override;

    // New texts, also for an explanation open now.
    void setTexts(std::vector<LocalizableText> texts);

    ManualRoundButton* button() const { return m_button; }
    bool isShowingHelp() const { return m_popover != nullptr && m_popover->isVisible(); }
    // The open explanation, for tests and pictures; none while closed.
    InfoPopover* popover() const { return isShowingHelp() ? m_popover.data() : nullptr; }
    void showHelp();
    void hideHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void place();

    ManualRoundButton* m_button;
    std::vector<LocalizableText> m_texts;
    QPointer<InfoPopover> m_popover;
};

} // namespace vistrel

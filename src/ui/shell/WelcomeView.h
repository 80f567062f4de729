#pragma once

#include "model/DisplaySettings.h"
#include "ui/design/DesignColor.h"
#include "ui/design/ManualGlyph.h"
#include "ui/design/Symbol.h"

#include <QColor>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <array>
#include <utility>
#include <variant>
#include <vector>

class QGridLayout;
class QLabel;
class QScrollArea;

namespace vistrel {

class ShellViewModel;
class BrandButtonStyle;

// The rules of the welcome tour's page, kept apart from the widgets so they can be checked
// without a screen.
namespace welcomeTour {

struct FeatureCard {
    std::variant<ManualGlyph, Symbol> icon;
    DesignColor tint;
    // French keys.
    QString title;
    QString description;
    // Shown only while the configuration sync has a transport.
    bool needsCloudTransport = false;
};

// The ten cards in the grid's order.
const std::array<FeatureCard, 10>& featureCards();
// The cards the grid shows: the sync card only with a sync transport.
std::vector<FeatureCard> shownCards(bool hasCloudTransport);

// The page column's side inset: 22 below 800 points of content width, else 48.
int sideInset(double contentWidth);
// The width from which the grid has two columns: 900, 1035 or 1170 by text size.
int twoColumnWidth(AppTextSize size);
int columnCount(double contentWidth, AppTextSize size);
// 28 points at the small text size, grown with the size's scale.
double iconSide(AppTextSize size);
// The column, insets included, is at most this wide and centred in the content.
inline constexpr int maximumColumnWidth = 1200;
// The margins of the page column in a content area `contentWidth` wide: the side inset plus
// whatever centres a column held to its maximum width; 24 above, 30 below.
QMargins pageMargins(int contentWidth);

// The colours that follow the light or dark look.
struct Look {
    double coverOpacity; // black laid over the background picture
    QColor title;
    QColor panelFill; // drawn at 0.95
    QColor panelBorder;
    QColor hintFill; // drawn at 0.93
};
Look look(bool dark);

} // namespace welcomeTour

// The welcome tour: one scrolling page with the logo, a grid of what the application does
// and "Commencer", which asks for the main window (started()) and closes the tour's window.
// Showing it records that the user has seen it.
class WelcomeView final : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeView(ShellViewModel& shell, QWidget* parent = nullptr);

    BrandButtonStyle* startButton() const { return m_start; }
    int columnCount() const { return m_columns; }
    // The card widgets in the grid's order.
    const std::vector<QWidget*>& cards() const { return m_cards; }

Q_SIGNALS:
    void started();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildPanel();
    QWidget* buildFooter();
    QWidget* buildCard(const welcomeTour::FeatureCard& card);
    void setKeyText(QLabel* label, const QString& french);
    void retranslate();
    void applyLook();
    void layOut();

    ShellViewModel& m_shell;
    QScrollArea* m_scroll;
    QWidget* m_page;
    QGridLayout* m_grid = nullptr;
    BrandButtonStyle* m_start = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_hint = nullptr;
    std::vector<QWidget*> m_cards;
    std::vector<QWidget*> m_iconTiles;
    std::vector<std::pair<QLabel*, QString>> m_keyTexts;
    std::vector<QLabel*> m_secondaryTexts;
    std::vector<QLabel*> m_primaryTexts;
    int m_columns = 0;
    AppTextSize m_textSize = AppTextSize::standard;
};

} // namespace vistrel

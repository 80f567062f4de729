#pragma once

#include "app/AppNavigation.h"

#include <QWidget>

class QPushButton;

namespace vistrel {

class BrandLinkButtonStyle;
class KeyLabel;
class RuleTemplatesViewModel;
class SymbolIcon;

// The banner at the top of a rule page after a template was applied or custom rules removed:
// what changed and that an analysis must follow, a link to the other rule page when its
// rules changed too, and "Masquer". Green while nothing was removed, orange otherwise; hidden
// while there is no change to tell (after "Masquer", an analysis or another profile).
class RuleChangeBanner final : public QWidget {
    Q_OBJECT
public:
    RuleChangeBanner(RuleTemplatesViewModel& viewModel, ProfilePage page,
                     QWidget* parent = nullptr);

    KeyLabel* title() const { return m_title; }
    KeyLabel* summary() const { return m_summary; }
    BrandLinkButtonStyle* link() const { return m_link; }
    QPushButton* closeButton() const { return m_close; }
    bool removedRules() const { return m_removed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();

    RuleTemplatesViewModel& m_viewModel;
    ProfilePage m_page;
    bool m_removed = false;
    SymbolIcon* m_icon;
    KeyLabel* m_title;
    KeyLabel* m_summary;
    BrandLinkButtonStyle* m_link;
    QPushButton* m_close;
};

} // namespace vistrel

#pragma once

#include "app/viewmodels/RuleTemplatesViewModel.h"

#include <QPointer>
#include <QToolButton>

#include <optional>

class QDialog;
class QHBoxLayout;
class QMenu;
class QVBoxLayout;

namespace vistrel {

// The "Règles" button of the protections page and of the own exclusions' card: a menu that
// applies a saved template or a built-in suggestion, saves the profile's custom rules as a
// template, manages the templates, imports and exports rule files and removes the custom
// rules. It changes nothing itself: each entry opens its sheet (one at a time, known by its
// identity) or a file dialog. Disabled while the model takes no rule change.
class RuleTemplatesMenu final : public QToolButton {
    Q_OBJECT
public:
    explicit RuleTemplatesMenu(RuleTemplatesViewModel& viewModel, QWidget* parent = nullptr);
    ~RuleTemplatesMenu() override;

    QMenu* entries() const { return m_menu; }
    // The sheet shown and its identity; none while closed.
    QDialog* sheet() const { return m_sheet; }
    std::optional<QString> sheetID() const;

    // The steps of the entries, for the keys and for tests.
    void present(RuleTemplateSheet sheet);
    void importFile();
    void exportProfileRules();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void follow();
    void rebuildMenu();
    void closeSheet();
    QString title() const;

    RuleTemplatesViewModel& m_viewModel;
    QMenu* m_menu;
    QPointer<QDialog> m_sheet;
    std::optional<RuleTemplateSheet> m_presented;
    QUuid m_profileID;
};

// Puts a rule page's change banner and templates menu into its two slots.
void placeRuleTemplates(RuleTemplatesViewModel& viewModel, ProfilePage page,
                        QVBoxLayout* bannerSlot, QHBoxLayout* templatesSlot);

} // namespace vistrel

#pragma once

#include "core/LocalizableText.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace vistrel {

class InfoPopoverButton;

// The row every profile page, settings page and the manual screen opens with: the page's own
// controls pushed to the trailing edge, then the amber help button "À propos de cet onglet"
// whose explanation is `help` (key texts, one paragraph each). At least 44 points high, also
// with no controls.
class ProfilePageHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 44;
    static constexpr int spacing = 12;

    explicit ProfilePageHeader(QStringList help, std::vector<QWidget*> actions = {},
                               QWidget* parent = nullptr);

    InfoPopoverButton* helpButton() const { return m_help; }
    // The explanation anew, for a page whose help names current values.
    void setHelp(std::vector<LocalizableText> help);

private:
    InfoPopoverButton* m_help;
};

} // namespace vistrel

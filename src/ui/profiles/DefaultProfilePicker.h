#pragma once

#include "app/viewmodels/ProfileEntry.h"

#include <QComboBox>

#include <vector>

namespace vistrel {

// A pop-up of profiles by name, for choosing the edited profile (the profile editor) or the
// default one (the settings). It changes nothing itself: the screen hands it the profiles and
// the one to show, and hears the user's choice from `profileChosen`. Its items are made again
// only when the profiles handed differ from those shown; the choice shown is pushed without a
// word, so only the user's own choice is told. Each item holds its profile's id, so two
// profiles of the same name are told apart by their place. Its height is 26 points times the
// text size's scale; it takes the width it is given, a long name cut at its end with the whole
// name as the tooltip.
class DefaultProfilePicker final : public QComboBox {
    Q_OBJECT
public:
    static constexpr int baseHeight = 26;
    static constexpr int idealWidth = 420;

    explicit DefaultProfilePicker(QWidget* parent = nullptr);

    void setOptions(const std::vector<ProfileEntry>& options);
    const std::vector<ProfileEntry>& options() const { return m_options; }
    // Shows `id` as chosen; an id no item holds leaves the item and the tooltip as they are.
    void setSelection(const QUuid& id);
    // How often the items were made, for tests.
    int rebuildCount() const { return m_rebuilds; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void profileChosen(const QUuid& id);

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void changeEvent(QEvent* event) override;

private:
    void choose(int index);
    void followTextSize();
    int pickerHeight() const;

    std::vector<ProfileEntry> m_options;
    std::optional<QUuid> m_selection;
    int m_rebuilds = 0;
};

} // namespace vistrel

/*
 * Offers the four profile actions in two parallel rows, one with titles and one with symbols
 * alone, of which a FittingChoice shows one. Both rows are built at the start and wired alike, and
 * follow() updates both, so the row that comes into view is already current. Creating, duplicating
 * and saving go straight to the view model, while removal only emits a signal for the owner to act
 * on.
 */
#include "ui/profiles/ProfileActionBar.h"

#include "ui/design/FittingChoice.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/ManualGlyphButtons.h"

#include <QHBoxLayout>

namespace vistrel {

namespace {

// What one button needs at construction. name points to a string literal, so it stays valid
// without a copy.
struct ActionLook {
    ManualGlyph glyph;
    DesignColor color;
    QString label;
    const char* name;
};

// The last action leaves the switch by break and is answered by the final return, so every path
// returns a value. A new action without its own case would silently look like the delete button.
ActionLook look(ProfileActionBar::Action action) {
    switch (action) {
    case ProfileActionBar::Action::create:
        return {ManualGlyph::plus, DesignColor::systemBlue, Fr::text("Nouveau profil"),
                "newProfile"};
    case ProfileActionBar::Action::duplicate:
        return {ManualGlyph::copy, DesignColor::systemGreen, Fr::text("Dupliquer"),
                "duplicateProfile"};
    case ProfileActionBar::Action::save:
        return {ManualGlyph::save, DesignColor::systemOrange, Fr::text("Enregistrer"),
                "saveProfiles"};
    case ProfileActionBar::Action::remove:
        break;
    }
    return {ManualGlyph::trash, DesignColor::systemRed, Fr::text("Supprimer"), "deleteProfile"};
}

// Sets the order of the buttons in each row. An action left out here would keep a null entry in
// m_buttons, which follow() would then dereference.
constexpr ProfileActionBar::Action allActions[] = {
    ProfileActionBar::Action::create, ProfileActionBar::Action::duplicate,
    ProfileActionBar::Action::save, ProfileActionBar::Action::remove};

} // namespace

ProfileActionBar::ProfileActionBar(ProfileEditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_rows(new FittingChoice) {
    setObjectName(QStringLiteral("profileActions"));
    flushRow(this, 0)->addWidget(m_rows);
    m_rows->setAlignment(Qt::AlignRight);
    // The titled row must be added first: showsTitles() takes candidate 0 for it, and m_buttons
    // uses the same order.
    for (const bool titles : {true, false}) {
        auto* row = new QWidget;
        row->setObjectName(titles ? QStringLiteral("actionsWithTitles")
                                  : QStringLiteral("actionsAsSymbols"));
        auto* buttons = flushRow(row, 8);
        for (const Action action : allActions) {
            const ActionLook shown = look(action);
            auto* button = new ManualActionButton(shown.glyph, shown.color, shown.label, titles);
            // Both rows give an action the same object name, so a search by name has to start from
            // the row, actionsWithTitles or actionsAsSymbols, to be unambiguous.
            button->setObjectName(QString::fromLatin1(shown.name));
            buttons->addWidget(button, 0, Qt::AlignVCenter);
            // The first index is the row and the second the action's enum value: the save button
            // of the symbol row is m_buttons[1][2].
            m_buttons[titles ? 0 : 1][std::size_t(action)] = button;
        }
        m_rows->addCandidate(row);
        // Points at the row just filled, in either pass. The connections below are thus made once
        // per row, and both buttons of an action do the same.
        ManualActionButton* const* row0 = m_buttons[titles ? 0 : 1].data();
        connect(row0[int(Action::create)], &QAbstractButton::clicked, this,
                [this] { m_viewModel.createProfile(); });
        connect(row0[int(Action::duplicate)], &QAbstractButton::clicked, this,
                [this] { m_viewModel.duplicateProfile(); });
        connect(row0[int(Action::save)], &QAbstractButton::clicked, this,
                [this] { m_viewModel.saveChanges(); });
        connect(row0[int(Action::remove)], &QAbstractButton::clicked, this,
                &ProfileActionBar::deletionRequested);
    }
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ProfileActionBar::follow);
}

bool ProfileActionBar::showsTitles() const {
    return m_rows->shownIndex() == 0;
}

// The answer depends on the row in view, so it can change after a resize or a refit and should not
// be kept.
ManualActionButton* ProfileActionBar::button(Action action) const {
    return button(showsTitles(), action);
}

ManualActionButton* ProfileActionBar::button(bool titles, Action action) const {
    return m_buttons[titles ? 0 : 1][std::size_t(action)];
}

// Applies the state to both rows, not just the visible one, as a later change of width swaps rows
// without calling this.
void ProfileActionBar::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    for (const auto& row : m_buttons) {
        // At 100 profiles "Nouveau profil" stays enabled; the model makes nothing then.
        row[int(Action::create)]->setEnabled(!state.isBusy);
        row[int(Action::duplicate)]->setEnabled(state.canDuplicate);
        row[int(Action::save)]->setVisible(state.showsSaveButton());
        row[int(Action::save)]->setEnabled(state.canSave());
        row[int(Action::remove)]->setEnabled(state.canEdit);
    }
    // The save button comes and goes, and the row with it.
    m_rows->refit();
}

} // namespace vistrel

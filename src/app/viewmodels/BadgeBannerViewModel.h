#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/Badge.h"

#include <optional>

namespace vistrel {

class BadgesModel;

// The banner that announces a badge just unlocked, on the screens that keep a place for it:
// the badge while one is announced, the count of earned badges, and its three buttons.
class BadgeBannerViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        std::optional<Badge> announced;
        int unlockedCount = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit BadgeBannerViewModel(BadgesModel& model, QObject* parent = nullptr);

    static State project(const BadgesModel& model);
    const State& state() const { return m_binding.state(); }

    // The headline, "Nouveau badge · <title on one line>", and the detail line, the
    // achievement without its full stop, then the family and the count of earned badges, in
    // `language` and `tables`.
    static QString headline(Badge badge, AppLanguage language,
                            const TranslationTables& tables = TranslationTables::bundled());
    static QString detail(Badge badge, int unlockedCount, AppLanguage language,
                          const TranslationTables& tables = TranslationTables::bundled());

    // "Voir les badges": the sheet on its grid.
    void showBadges();
    // "Partager…": the sheet on the badge's card (on the grid when it is not earned).
    void share();
    void dismiss();

private:
    BadgesModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel

/*
 * Projects the badge model into a small comparable state for the unlock banner and forwards the
 * banner's buttons back to the model. The binding runs the projection again on a language,
 * announcement or progress signal, and the two static text functions build the wording from a
 * badge alone. No state is held here besides the binding's.
 */
#include "app/viewmodels/BadgeBannerViewModel.h"

#include "app/BadgesModel.h"
#include "core/LocalizableText.h"

namespace vistrel {

BadgeBannerViewModel::BadgeBannerViewModel(BadgesModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &BadgesModel::languageChanged, &BadgesModel::badgeAnnouncementChanged,
                    &BadgesModel::badgeProgressChanged);
}

BadgeBannerViewModel::State BadgeBannerViewModel::project(const BadgesModel& model) {
    return {model.language(), model.badgeAnnouncement(), model.badgeProgress().unlockedCount()};
}

QString BadgeBannerViewModel::headline(Badge badge, AppLanguage language,
                                       const TranslationTables& tables) {
    // The title is translated and flattened first, because it goes into the translated headline as
    // a ready-made argument.
    const QString shown = flatTitle(LocalizableText(title(badge)).in(language, tables));
    return LocalizableText(Fr::text("Nouveau badge · %1"), {shown}).in(language, tables);
}

QString BadgeBannerViewModel::detail(Badge badge, int unlockedCount, AppLanguage language,
                                     const TranslationTables& tables) {
    QString sentence = LocalizableText(achievement(badge)).in(language, tables);
    // Every achievement ends with its full stop, which the line goes on past.
    sentence.chop(1);
    const QString familyTitle = LocalizableText(rawValue(family(badge))).in(language, tables);
    const QString total = QString::number(allBadges.size());
    // One has a wording of its own with the number written in, so it takes two arguments; 0 and 3
    // both use the plural form, which takes three.
    const QString count =
        unlockedCount == 1 ? LocalizableText(Fr::text("%1 · 1 badge sur %2"), {familyTitle, total})
                                 .in(language, tables)
                           : LocalizableText(Fr::text("%1 · %2 badges sur %3"),
                                             {familyTitle, QString::number(unlockedCount), total})
                                 .in(language, tables);
    return sentence + QStringLiteral(" · ") + count;
}

void BadgeBannerViewModel::showBadges() {
    m_model.openBadge(std::nullopt);
}

void BadgeBannerViewModel::share() {
    // The announcement may be gone by the time the button is pressed; nothing is opened then.
    if (const std::optional<Badge> badge = m_model.badgeAnnouncement())
        m_model.openBadge(badge);
}

void BadgeBannerViewModel::dismiss() {
    m_model.dismissBadgeAnnouncement();
}

} // namespace vistrel

/*
 * Holds the fixed data and French wording of the badges, and the lists and names built from them.
 * Identity goes through one table: entryOf turns a badge into its row, from which the slug and the
 * family are read, and the reverse lookups scan allBadges or allBadgeFamilies and compare. The
 * wording comes from switches whose French strings double as translation keys, so the text
 * functions return untranslated strings and localizedText is applied later, as in the card file
 * name. The ordered lists are built on first use and then shared by reference.
 */
#include "model/Badge.h"

#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

namespace {

// One row per badge. A new badge needs a row at the same position as in the enum, an entry in
// allBadges, and a case in title, hint and achievement.
struct CatalogueEntry {
    const char* slug;
    BadgeFamily family;
};

// Indexed by the badge's position in declaration order.
constexpr std::array<CatalogueEntry, 19> catalogue{{
    {"premier-deploiement", BadgeFamily::firstSteps},
    {"premier-transfert-manuel", BadgeFamily::firstSteps},
    {"premiere-protection", BadgeFamily::firstSteps},
    {"10-deploiements", BadgeFamily::volume},
    {"100-deploiements", BadgeFamily::volume},
    {"1000-deploiements", BadgeFamily::volume},
    {"25-sans-echec", BadgeFamily::rigor},
    {"50-chiffres", BadgeFamily::rigor},
    {"regles-partagees", BadgeFamily::rigor},
    {"1-mois", BadgeFamily::loyalty},
    {"6-mois", BadgeFamily::loyalty},
    {"1-an", BadgeFamily::loyalty},
    {"multi-sites", BadgeFamily::polyvalence},
    {"100-deploiements-locaux", BadgeFamily::polyvalence},
    {"toujours-pret", BadgeFamily::polyvalence},
    {"plan-relu", BadgeFamily::serenity},
    {"conflit-maitrise", BadgeFamily::serenity},
    {"filet-de-securite", BadgeFamily::serenity},
    {"ultime", BadgeFamily::complete},
}};

// The enum value is the array index, with no bounds check, so the argument must be a declared
// badge. For example month1 has the value 9 and finds the tenth row, "1-mois". Reordering the enum
// or the table alone would give badges the wrong slug and family.
const CatalogueEntry& entryOf(Badge badge) {
    return catalogue[static_cast<std::size_t>(badge)];
}

} // namespace

// The slugs key the stored unlock dates, so changing one would leave the dates already saved under
// the old slug unrecognised.
QString rawValue(Badge badge) {
    return QString::fromLatin1(entryOf(badge).slug);
}

// Compares the text with each slug in declaration order. An unknown slug gives nothing instead of
// an error, so the caller has to handle that case.
std::optional<Badge> badgeFromRawValue(const QString& raw) {
    for (const Badge badge : allBadges)
        if (raw == QLatin1String(entryOf(badge).slug))
            return badge;
    return std::nullopt;
}

// The French title serves both as identifier and as displayed text before translation. Rewording
// one changes what badgeFamilyFromRawValue accepts as well as the key looked up for its
// translation.
QString rawValue(BadgeFamily family) {
    switch (family) {
    case BadgeFamily::complete:
        return Fr::text("Collection complète");
    case BadgeFamily::firstSteps:
        return Fr::text("Premiers pas");
    case BadgeFamily::volume:
        return Fr::text("Volume");
    case BadgeFamily::rigor:
        return Fr::text("Rigueur");
    case BadgeFamily::loyalty:
        return Fr::text("Fidélité");
    case BadgeFamily::polyvalence:
        return Fr::text("Polyvalence");
    case BadgeFamily::serenity:
        return Fr::text("Sérénité");
    }
    // Each enumerator returns above. Without a default label the compiler can warn when a new
    // family has no case; a value outside the enum would be undefined behaviour here.
    Q_UNREACHABLE();
}

// Goes through rawValue for each family, so the two directions cannot drift apart. It accepts the
// French title only, not a translated one.
std::optional<BadgeFamily> badgeFamilyFromRawValue(const QString& raw) {
    for (const BadgeFamily family : allBadgeFamilies)
        if (raw == rawValue(family))
            return family;
    return std::nullopt;
}

// The family comes from the same row as the slug, and badgeDisplayOrder relies on it to group the
// badges.
BadgeFamily family(Badge badge) {
    return entryOf(badge).family;
}

// The space inside "1 000" is a no-break space in the title and the hint, and an ordinary one
// in the achievement sentence.
QString title(Badge badge) {
    // The line break is part of each string and therefore part of its translation key. Moving it
    // changes both the two-line layout and the lookup.
    switch (badge) {
    case Badge::firstDeployment:
        return Fr::text("Premier\ndéploiement");
    case Badge::firstManualTransfer:
        return Fr::text("Premier\ntransfert manuel");
    case Badge::firstProtection:
        return Fr::text("Première\nprotection");
    case Badge::deployments10:
        return Fr::text("10\ndéploiements");
    case Badge::deployments100:
        return Fr::text("100\ndéploiements");
    case Badge::deployments1000:
        return Fr::text("1 000\ndéploiements");
    case Badge::flawless25:
        return Fr::text("25\nsans échec");
    case Badge::encrypted50:
        return Fr::text("50 transferts\nchiffrés");
    case Badge::sharedRules:
        return Fr::text("Règles\npartagées");
    case Badge::month1:
        return Fr::text("1\nmois");
    case Badge::month6:
        return Fr::text("6\nmois");
    case Badge::year1:
        return Fr::text("1\nan");
    case Badge::multiSites:
        // The hyphen before the break matters to flatTitle, which gives "Multi-sites" here but
        // "Premier déploiement" for a title broken between two words.
        return Fr::text("Multi-\nsites");
    case Badge::localDeployments100:
        return Fr::text("100 déploiements\nlocaux");
    case Badge::alwaysReady:
        return Fr::text("Toujours\nprêt");
    case Badge::planReviewed:
        return Fr::text("Plan\nrelu");
    case Badge::conflictHandled:
        return Fr::text("Conflit\nmaîtrisé");
    case Badge::safetyNet:
        return Fr::text("Filet de\nsécurité");
    case Badge::keysToTheCastle:
        return Fr::text("Binary\nmaster");
    }
    Q_UNREACHABLE();
}

// Phrased as an instruction, in the infinitive. The numbers are written out in the text, so they
// have to be kept equal to the thresholds tested in BadgeProgress::evaluateUnlocks.
QString hint(Badge badge) {
    switch (badge) {
    case Badge::firstDeployment:
        return Fr::text("Réussir un premier transfert d’Auto-déploiement.");
    case Badge::firstManualTransfer:
        return Fr::text("Transférer un fichier dans Déploiement manuel.");
    case Badge::firstProtection:
        return Fr::text("Ajouter une protection personnalisée à un profil.");
    case Badge::deployments10:
        return Fr::text("Réussir 10 transferts d’Auto-déploiement.");
    case Badge::deployments100:
        return Fr::text("Réussir 100 transferts d’Auto-déploiement.");
    case Badge::deployments1000:
        return Fr::text("Réussir 1 000 transferts d’Auto-déploiement.");
    case Badge::flawless25:
        return Fr::text("Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.");
    case Badge::encrypted50:
        return Fr::text("Réussir 50 transferts en SFTP ou FTPS.");
    case Badge::sharedRules:
        return Fr::text("Appliquer des règles à un profil.");
    case Badge::month1:
        return Fr::text("Réussir un déploiement un mois après le premier.");
    case Badge::month6:
        return Fr::text("Réussir un déploiement six mois après le premier.");
    case Badge::year1:
        return Fr::text("Réussir un déploiement un an après le premier.");
    case Badge::multiSites:
        return Fr::text("Réussir un déploiement avec trois profils différents.");
    case Badge::localDeployments100:
        return Fr::text("Réussir 100 transferts d’Auto-déploiement vers une destination locale.");
    case Badge::alwaysReady:
        return Fr::text("Lancer 10 transferts depuis la barre des menus ou le raccourci global.");
    case Badge::planReviewed:
        return Fr::text(
            "Décocher une opération dans « Détails des changements » avant un transfert.");
    case Badge::conflictHandled:
        return Fr::text("Choisir la version à conserver d’un fichier modifié sur le serveur.");
    case Badge::safetyNet:
        return Fr::text(
            "Exporter une archive de configuration ou activer la sauvegarde automatique.");
    case Badge::keysToTheCastle:
        // Eighteen is the 19 badges less this one, the size of badgesBelowKeysToTheCastle. It is
        // spelled out in words here and in achievement, so adding a badge means editing both
        // sentences.
        return Fr::text("Obtenir les dix-huit autres badges.");
    }
    Q_UNREACHABLE();
}

// Phrased as a result already reached, the counterpart of hint. It repeats the same thresholds, so
// a changed rule has to be updated in both functions.
QString achievement(Badge badge) {
    switch (badge) {
    case Badge::firstDeployment:
        return Fr::text("Premier transfert d’Auto-déploiement réussi.");
    case Badge::firstManualTransfer:
        return Fr::text("Premier fichier transféré dans Déploiement manuel.");
    case Badge::firstProtection:
        return Fr::text("Première protection personnalisée ajoutée à un profil.");
    case Badge::deployments10:
        return Fr::text("10 transferts d’Auto-déploiement réussis.");
    case Badge::deployments100:
        return Fr::text("100 transferts d’Auto-déploiement réussis.");
    case Badge::deployments1000:
        return Fr::text("1 000 transferts d’Auto-déploiement réussis.");
    case Badge::flawless25:
        return Fr::text("25 transferts d’Auto-déploiement réussis à la suite, sans échec.");
    case Badge::encrypted50:
        return Fr::text("50 transferts réussis en SFTP ou FTPS.");
    case Badge::sharedRules:
        return Fr::text("Des règles appliquées à un profil.");
    case Badge::month1:
        return Fr::text("Un déploiement réussi un mois après le premier.");
    case Badge::month6:
        return Fr::text("Un déploiement réussi six mois après le premier.");
    case Badge::year1:
        return Fr::text("Un déploiement réussi un an après le premier.");
    case Badge::multiSites:
        return Fr::text("Des déploiements réussis avec trois profils différents.");
    case Badge::localDeployments100:
        return Fr::text("100 transferts d’Auto-déploiement réussis vers une destination locale.");
    case Badge::alwaysReady:
        return Fr::text("10 transferts lancés depuis la barre des menus ou le raccourci global.");
    case Badge::planReviewed:
        return Fr::text(
            "Une opération décochée dans « Détails des changements » avant un transfert.");
    case Badge::conflictHandled:
        return Fr::text("La version à conserver choisie pour un fichier modifié sur le serveur.");
    case Badge::safetyNet:
        return Fr::text(
            "Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.");
    case Badge::keysToTheCastle:
        return Fr::text("Les dix-huit autres badges obtenus.");
    }
    Q_UNREACHABLE();
}

QString flatTitle(const QString& title) {
    QString flat = title;
    // The hyphen case has to run first. If the general replacement came before it, "Multi-\nsites"
    // would become "Multi- sites" and this pattern would no longer match.
    flat.replace(QStringLiteral("-\n"), QStringLiteral("-"));
    flat.replace(u'\n', u' ');
    return flat;
}

// Singular and plural are two separate translation keys, and the numbers are filled in after
// translation so that a language can place them where it needs.
QString earnedCountText(int count, AppLanguage language, const TranslationTables& tables) {
    // Taken from the array, so the total follows the catalogue when a badge is added.
    const QString total = QString::number(allBadges.size());
    // Here the 1 is part of the sentence and %1 stands for the total, whereas in the plural %1 is
    // the count and %2 the total.
    if (count == 1)
        return localizedText(Fr::text("1 sur %1 obtenu"), language, tables).arg(total);
    // Zero takes this branch too: with 19 badges it reads "0 sur 19 obtenus" in French. The
    // two-argument arg fills both places in one pass.
    return localizedText(Fr::text("%1 sur %2 obtenus"), language, tables)
        .arg(QString::number(count), total);
}

// Translation comes before flattening because the key is the French title with its line break; a
// flattened title would not be the same key.
QString badgeCardFileName(Badge badge, AppLanguage language) {
    return badgeCardFileName(localizedText(title(badge), language));
}

// With the French title of multiSites, "Multi-\nsites" gives "Vistrel · Multi-sites.png".
QString badgeCardFileName(const QString& shownTitle) {
    QString name = flatTitle(shownTitle);
    name.replace(u'/', u'-');
    return QStringLiteral("Vistrel · ") + name + QStringLiteral(".png");
}

// The list is built once, on the first call, and the returned reference stays valid until static
// objects are destroyed at program exit.
const std::vector<Badge>& badgeDisplayOrder() {
    static const std::vector<Badge> order = [] {
        std::vector<Badge> result{Badge::keysToTheCastle};
        for (const BadgeFamily listed : allBadgeFamilies) {
            // The one badge of this family already opens the list, so the family is skipped.
            if (listed == BadgeFamily::complete)
                continue;
            // Families drive the outer loop and allBadges the inner one, so badges keep their
            // declaration order within a family. A badge whose family were absent from
            // allBadgeFamilies would be left out of the list.
            for (const Badge badge : allBadges)
                if (badge != Badge::keysToTheCastle && family(badge) == listed)
                    result.push_back(badge);
        }
        return result;
    }();
    return order;
}

// Both the unlock rule of keysToTheCastle and its progress count read this list, so they agree on
// what is required. Leaving that badge out is essential: if it were its own condition it could
// never be unlocked.
const std::vector<Badge>& badgesBelowKeysToTheCastle() {
    static const std::vector<Badge> others = [] {
        std::vector<Badge> result;
        std::copy_if(allBadges.begin(), allBadges.end(), std::back_inserter(result),
                     [](Badge badge) { return badge != Badge::keysToTheCastle; });
        return result;
    }();
    return others;
}

} // namespace vistrel

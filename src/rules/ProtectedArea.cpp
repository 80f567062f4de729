/*
 * Describes a fixed set of protected areas: their texts, the paths that belong to them, and their
 * conversion into protection rules. The text functions read one table indexed by the enum value.
 * areaMatches holds the path test, which legacyAreasMatching runs for each listed area.
 * migrateLegacyProtectionAreas does not use that test; it has its own table of rules, so a change
 * to an area's names has to be made in both places.
 */
#include "rules/ProtectedArea.h"

#include "core/Unicode.h"
#include "rules/PathMatching.h"
#include "rules/ProtectionRule.h"

#include <QStringTokenizer>

namespace vistrel {

namespace {

struct AreaRow {
    const char16_t* raw;
    const char16_t* displayName;
    const char16_t* symbolName;
};

const AreaRow& row(ProtectedArea area) {
    // The enum value is the index and is not range-checked, so the rows must stay in the order of
    // the ProtectedArea enumerators. A new enumerator needs its row at the same position, or the
    // lookup returns another area's texts or reads past the end.
    static const AreaRow rows[] = {
        {u"sessions", u"Sessions", u"person.badge.key"},
        {u"backups", u"Backups", u"archivebox"},
        {u"storage", u"Storage", u"tray.full"},
        {u"vendor", u"Vendor", u"shippingbox"},
        {u"secretKey", u"secret.key", u"key"},
        {u"appLog", u"app.log", u"doc.text.magnifyingglass"},
        {u"uploads", u"Uploads", u"arrow.up.doc"},
        {u"download", u"Download", u"arrow.down.doc"},
        {u"htaccess", u".htaccess", u"lock.doc"},
        {u"ovhConfiguration", u"Configuration du serveur", u"gearshape.2"},
        {u"runtimeMarkers", u"Verrous et marqueurs", u"lock.square.stack"},
    };
    return rows[static_cast<int>(area)];
}

} // namespace

QString rawValue(ProtectedArea area) {
    return QString::fromUtf16(row(area).raw);
}

std::optional<ProtectedArea> protectedAreaFromRawValue(const QString& raw) {
    for (ProtectedArea area : allProtectedAreas) {
        // The comparison is exact and case-sensitive, and an unknown text gives nullopt.
        if (raw == QStringView(row(area).raw))
            return area;
    }
    return std::nullopt;
}

QString displayName(ProtectedArea area) {
    return QString::fromUtf16(row(area).displayName);
}

QString symbolName(ProtectedArea area) {
    return QString::fromUtf16(row(area).symbolName);
}

bool areaMatches(ProtectedArea area, const QString& relativePath) {
    const QString whole = preparedPath(relativePath);
    // The components are views into whole, which must stay alive and unchanged while they are
    // used.
    QList<QStringView> components;
    for (QStringView part : QStringTokenizer(whole, u'/', Qt::SkipEmptyParts))
        components.append(part);
    // For an empty path or one made only of slashes this stays a null view, which equals none of
    // the names below and ends with none of the suffixes, so no area matches.
    const QStringView last = components.isEmpty() ? QStringView() : components.last();
    // Compares whole components at any depth: "old/sessions/x" contains "sessions", while
    // "sessions2" does not. The names passed in must be lower case, because the path already is.
    auto anyComponent = [&](std::initializer_list<QStringView> names) {
        for (QStringView component : components) {
            for (QStringView name : names) {
                if (component == name)
                    return true;
            }
        }
        return false;
    };
    switch (area) {
    case ProtectedArea::sessions:
        return anyComponent({u"sessions"});
    case ProtectedArea::backups:
        return anyComponent({u"backup", u"backups", u"back-up"});
    case ProtectedArea::storage:
        return anyComponent({u"storage"});
    case ProtectedArea::vendor:
        return anyComponent({u"vendor"});
    case ProtectedArea::secretKey:
        // Only the last component counts, so "conf/secret.key" matches and "secret.key/old" does
        // not.
        return last == u"secret.key";
    case ProtectedArea::appLog:
        return last == u"app.log";
    case ProtectedArea::uploads:
        return anyComponent({u"uploads"});
    case ProtectedArea::download:
        return anyComponent({u"download"});
    case ProtectedArea::htaccess:
        return last == u".htaccess";
    case ProtectedArea::ovhConfiguration:
        // Compares the full path, so the same file below another folder, as in
        // "www/private/config.ovh.php", does not match.
        return whole == u"private/config.ovh.php";
    case ProtectedArea::runtimeMarkers:
        // Any name with one of these endings matches, including a file called just ".lock".
        return last.endsWith(u".lock") || last.endsWith(u".last_success");
    }
    return false;
}

std::set<ProtectedArea> legacyAreasMatching(const QString& relativePath) {
    std::set<ProtectedArea> areas;
    for (ProtectedArea area : allProtectedAreas) {
        // A path can belong to several areas: "backups/vendor/app.log" gives backups, vendor and
        // appLog.
        if (areaMatches(area, relativePath))
            areas.insert(area);
    }
    return areas;
}

// Returns the built-in rules followed by one rule for each table row. An unlocked area keeps its
// rules but has them switched off, so they can be enabled again later.
std::vector<ProtectionRule> migrateLegacyProtectionAreas(const std::set<ProtectedArea>& unlocked) {
    struct Migrated {
        ProtectedArea area;
        const char* name;
        ProtectionCategory category;
        ProtectionRuleKind kind;
        const char* pattern;
    };
    using C = ProtectionCategory;
    using K = ProtectionRuleKind;
    // A rule holds one pattern, so an area with several names takes several rows: three for
    // backups, two for runtimeMarkers. Extension patterns are written without their dot, as
    // kindMatches expects. appLog and htaccess have no row, so unlocking either changes nothing in
    // the result.
    static const Migrated table[] = {
        {ProtectedArea::sessions, "Sessions", C::activity, K::directoryName, "sessions"},
        {ProtectedArea::backups, "backup", C::archives, K::directoryName, "backup"},
        {ProtectedArea::backups, "backups", C::archives, K::directoryName, "backups"},
        {ProtectedArea::backups, "back-up", C::archives, K::directoryName, "back-up"},
        {ProtectedArea::storage, "Storage", C::siteData, K::directoryName, "storage"},
        {ProtectedArea::vendor, "Vendor", C::archives, K::directoryName, "vendor"},
        {ProtectedArea::secretKey, "secret.key", C::security, K::fileName, "secret.key"},
        {ProtectedArea::uploads, "Uploads", C::siteData, K::directoryName, "uploads"},
        {ProtectedArea::download, "Download", C::siteData, K::directoryName, "download"},
        {ProtectedArea::runtimeMarkers, "lock", C::activity, K::fileExtension, "lock"},
        {ProtectedArea::runtimeMarkers, "last_success", C::activity, K::fileExtension,
         "last_success"},
        {ProtectedArea::ovhConfiguration, "Configuration du serveur", C::security, K::exactFile,
         "private/config.ovh.php"},
    };
    std::vector<ProtectionRule> rules = builtInProtectionRules();
    for (const Migrated& entry : table) {
        const QString pattern = QString::fromUtf8(entry.pattern);
        // The pattern is part of the id because the area alone would not be unique: backups yields
        // "legacy.backups.backup", "legacy.backups.backups" and "legacy.backups.back-up". If
        // backups is in unlocked, all three are disabled together.
        rules.push_back(
            ProtectionRule{QStringLiteral("legacy.") + rawValue(entry.area) + u'.' + pattern,
                           QString::fromUtf8(entry.name), entry.category, entry.kind, pattern,
                           !unlocked.contains(entry.area), entry.area});
    }
    return rules;
}

} // namespace vistrel

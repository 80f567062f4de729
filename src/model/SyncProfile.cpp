/*
 * Stores a deployment profile as JSON, restores it, compares two profiles, and derives from the
 * fields the strings that name accounts, remote paths and remembered files. The portable fields
 * are written and read through one shared walk, while paths, bookmarks, the pinned key and the
 * legacy areas are handled individually. Reading starts from a freshly built profile, overwrites
 * it, and then settles what depends on other values: the port after the protocol, the protection
 * rules after the legacy areas. Derived strings are computed on each call, so they follow a field
 * as soon as it changes.
 */
#include "model/SyncProfile.h"

#include "core/Unicode.h"
#include "core/Uuid.h"
#include "model/ProfileFields.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// These keys are the stored format. Renaming one makes existing profiles look as if the value were
// missing, so its fallback is used; for the id that means a new random UUID, which also changes
// the password account.
const QString kId = QStringLiteral("id");
// Used here only to ask whether a port was stored; the value itself goes through the portable
// field walk. kProtectionRules serves in the same way.
const QString kPort = QStringLiteral("port");
const QString kSourcePath = QStringLiteral("sourcePath");
const QString kSourceBookmark = QStringLiteral("sourceBookmark");
const QString kSourceAllowsWriting = QStringLiteral("sourceAllowsWriting");
const QString kPinnedHostKeyFingerprint = QStringLiteral("pinnedHostKeyFingerprint");
const QString kTargetPath = QStringLiteral("targetPath");
const QString kTargetBookmark = QStringLiteral("targetBookmark");
const QString kTargetVolume = QStringLiteral("targetVolume");
const QString kRememberPassword = QStringLiteral("rememberPassword");
const QString kPersistProtectionChoices = QStringLiteral("persistProtectionChoices");
const QString kPersistentUnlockedAreas = QStringLiteral("persistentUnlockedAreas");
const QString kProtectionRules = QStringLiteral("protectionRules");

// Strips slashes at both ends and keeps the inner ones: "//var/www/" becomes "var/www". For a text
// made of slashes alone, begin reaches end, the second loop does not run and the result is empty.
QString trimmedSlashes(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u'/')
        ++begin;
    while (end > begin && text.at(end - 1) == u'/')
        --end;
    return text.sliced(begin, end - begin);
}

template <class T>
bool equalLists(const std::vector<T>& a, const std::vector<T>& b) {
    // Passing both end iterators makes lists of different lengths unequal instead of reading past
    // the shorter one. Order counts: the same rules in another order make two profiles differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

SyncProfile::SyncProfile(QUuid profileID, QString profileName)
    : id(profileID)
    , name(std::move(profileName))
    , protectionRules(builtInProtectionRules())
    , exclusionRules(allSuggestedExclusionRules()) {}

bool SyncProfile::isConnectionComplete() const {
    // For a local target the bookmark decides; a target path without one is not enough.
    if (connectionProtocol == RemoteProtocol::local)
        return targetBookmark.has_value();
    // A host or user made of white space counts as missing, and ports 0 and 65536 are both
    // refused. The password plays no part in this test.
    return !unicode::trimmedWhitespaceAndNewlines(host).isEmpty() &&
           !unicode::trimmedWhitespaceAndNewlines(username).isEmpty() && port >= 1 && port <= 65535;
}

QString SyncProfile::credentialAccount() const {
    return profilePasswordAccount(id);
}

QString profilePasswordAccount(const QUuid& id) {
    // This text is the lookup key of a stored password, so a change in its prefix, case or braces
    // would make existing passwords impossible to find.
    return QStringLiteral("profile:") + id.toString(QUuid::WithoutBraces).toLower();
}

// SFTP keys have no prefix, the other protocols have their own, so one user on one host and port
// gets separate keys per protocol. FTP with user "web", host "srv" and port 21 gives
// "ftp-tls:web@srv:21". Host and user go in exactly as stored, without trimming or lower-casing,
// because the key has to match one written earlier.
QString SyncProfile::credentialKey() const {
    QString prefix;
    switch (connectionProtocol) {
    case RemoteProtocol::sftp:
        break;
    case RemoteProtocol::ftp:
        prefix = QStringLiteral("ftp-tls:");
        break;
    case RemoteProtocol::ftpsImplicit:
        prefix = QStringLiteral("ftps-implicit:");
        break;
    case RemoteProtocol::ftpPlain:
        prefix = QStringLiteral("ftp-plain:");
        break;
    case RemoteProtocol::local:
        prefix = QStringLiteral("local:");
        break;
    }
    return prefix + username + u'@' + host + u':' + QString::number(port);
}

// White space goes first, since a trailing blank would otherwise hide the slash before it: "
// /var/www/ " gives "/var/www". A root of several slashes, such as "//", passes the test below but
// is stripped to nothing, so it also ends as "/".
QString SyncProfile::normalizedRemoteRoot() const {
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(remoteRoot);
    if (trimmed.isEmpty() || trimmed == u"/")
        return QStringLiteral("/");
    return u'/' + trimmedSlashes(trimmed);
}

std::optional<QString> SyncProfile::hostKeyPin() const {
    if (!pinnedHostKeyFingerprint ||
        unicode::trimmedWhitespaceAndNewlines(*pinnedHostKeyFingerprint).isEmpty())
        return std::nullopt;
    // Returned as stored; trimming serves only to detect a blank fingerprint.
    return pinnedHostKeyFingerprint;
}

QString SyncProfile::remotePath(const QString& relativePath) const {
    const QString root = normalizedRemoteRoot();
    const QString path = trimmedSlashes(relativePath);
    // The root "/" already ends in a slash, so joining it like the others would give
    // "//index.html". With root "/www/" and path "/css/site.css" the result is
    // "/www/css/site.css"; an empty relative path leaves a trailing slash, "/www/".
    if (root == u"/")
        return u'/' + path;
    return root + u'/' + path;
}

// The name and id are left out, so renaming a profile keeps its key, and two profiles with the
// same destination and source share one. The host is lower-cased because host names ignore case;
// user and paths keep theirs. The root is normalised, so "/www" and "/www/" lead to the same key.
// Changing the order or form of the parts would cut profiles off from what was remembered under
// the old key.
QString SyncProfile::manifestKey() const {
    QStringList parts;
    if (connectionProtocol == RemoteProtocol::local) {
        parts = {QStringLiteral("local"), targetPath, sourcePath};
    } else {
        parts = {rawValue(connectionProtocol), unicode::lowercased(host),
                 QString::number(port),        username,
                 normalizedRemoteRoot(),       sourcePath};
    }
    return parts.join(u'|');
}

QJsonObject SyncProfile::toJson() const {
    QJsonArray unlocked;
    for (ProtectedArea area : persistentUnlockedAreas)
        unlocked.append(rawValue(area));

    QJsonObject object{
        {kId, uuidJson(id)},
        {kSourcePath, sourcePath},
        {kSourceAllowsWriting, sourceAllowsWriting},
        {kTargetPath, targetPath},
        {kRememberPassword, rememberPassword},
        {kPersistProtectionChoices, persistProtectionChoices},
        {kPersistentUnlockedAreas, unlocked},
    };
    // The branch below is chosen by type, not by field name: any portable field held as qint64
    // would be written as a double, which is exact for whole numbers up to 2^53.
    forEachPortableProfileField(
        [&object](const ProfileField& field, const auto& value) {
            // The library has always held the port as a JSON double.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, qint64>)
                object.insert(field.keyText(), static_cast<double>(value));
            else
                writeProfileField(object, field, ProfileFieldPresence::defaulted, value, value);
        },
        *this);
    insertOptional(object, kSourceBookmark, sourceBookmark, dataJson);
    insertOptional(object, kPinnedHostKeyFingerprint, pinnedHostKeyFingerprint);
    insertOptional(object, kTargetBookmark, targetBookmark, dataJson);
    if (targetVolume)
        object.insert(kTargetVolume, targetVolume->toJson());
    return object;
}

SyncProfile SyncProfile::fromJson(const JsonReader& reader) {
    // Keys are read in a fixed order so that the first malformed one is the one reported;
    // a missing or null key takes the value older versions implied, which is a new profile's
    // but for the name, the port (the protocol's) and the rules (below).
    const QUuid id = reader.optionalUuid(kId).value_or(QUuid::createUuid());
    SyncProfile profile(id, QStringLiteral("Profil principal"));
    forEachPortableProfileField(
        [&reader](const ProfileField& field, auto& value) {
            readProfileField(reader, field, ProfileFieldPresence::defaulted, value);
        },
        profile);
    // This has to follow the walk, which sets the protocol. Without it, a profile of another
    // protocol stored without a port would keep the 22 given at construction.
    if (!reader.isPresent(kPort))
        profile.port = defaultPort(profile.connectionProtocol);
    profile.exclusionRules = normalizedExclusionRules(profile.exclusionRules);

    profile.sourcePath = reader.optionalString(kSourcePath).value_or(QString());
    profile.sourceBookmark = reader.optionalData(kSourceBookmark);
    profile.sourceAllowsWriting = reader.optionalBoolean(kSourceAllowsWriting).value_or(false);
    profile.pinnedHostKeyFingerprint = reader.optionalString(kPinnedHostKeyFingerprint);
    // Passes the value just read through hostKeyPin, so a blank fingerprint is loaded as no pin at
    // all and later saves do not carry it on.
    profile.pinnedHostKeyFingerprint = profile.hostKeyPin();
    profile.targetPath = reader.optionalString(kTargetPath).value_or(QString());
    profile.targetBookmark = reader.optionalData(kTargetBookmark);
    if (const auto volume = reader.optionalChild(kTargetVolume))
        profile.targetVolume = LocalVolumeIdentity::fromJson(*volume);
    profile.rememberPassword = reader.optionalBoolean(kRememberPassword).value_or(true);
    // A missing key gives false, although a profile built new starts with true. The value matters
    // again below, when rules are derived from the legacy areas.
    profile.persistProtectionChoices =
        reader.optionalBoolean(kPersistProtectionChoices).value_or(false);
    profile.persistentUnlockedAreas.clear();
    if (const auto areas = reader.optionalArray(kPersistentUnlockedAreas)) {
        for (const QJsonValue& value : *areas) {
            // An entry that is not a string ends in the same failure as an unknown name. The
            // insertion further down relies on fail not returning.
            const auto area =
                value.isString() ? protectedAreaFromRawValue(value.toString()) : std::nullopt;
            if (!area)
                reader.fail(kPersistentUnlockedAreas, QStringLiteral("unknown protected area"));
            profile.persistentUnlockedAreas.insert(*area);
        }
    }

    // Presence is tested, not emptiness: a stored empty list still counts as the profile's own
    // rules and does not trigger the migration.
    if (reader.isPresent(kProtectionRules)) {
        profile.protectionRules = normalizedProtectionRules(profile.protectionRules);
    } else {
        // The legacy unlocked areas carry over only if the profile was set to keep its choices;
        // otherwise the migration starts from none unlocked. Both values must have been read by
        // now.
        profile.protectionRules = migrateLegacyProtectionAreas(profile.persistProtectionChoices
                                                                   ? profile.persistentUnlockedAreas
                                                                   : std::set<ProtectedArea>{});
    }
    return profile;
}

// Bookmarks are compared byte for byte, and an absent fingerprint equals only an absent one. The
// comparison is written out by hand, so a new field left out of it would let two differing
// profiles pass as equal.
bool operator==(const SyncProfile& a, const SyncProfile& b) {
    using unicode::canonicallyEqual;
    return a.id == b.id && canonicallyEqual(a.name, b.name) &&
           a.connectionProtocol == b.connectionProtocol && canonicallyEqual(a.host, b.host) &&
           a.port == b.port && canonicallyEqual(a.username, b.username) &&
           canonicallyEqual(a.remoteRoot, b.remoteRoot) &&
           canonicallyEqual(a.sourcePath, b.sourcePath) && a.sourceBookmark == b.sourceBookmark &&
           a.sourceAllowsWriting == b.sourceAllowsWriting &&
           a.pinnedHostKeyFingerprint.has_value() == b.pinnedHostKeyFingerprint.has_value() &&
           (!a.pinnedHostKeyFingerprint ||
            canonicallyEqual(*a.pinnedHostKeyFingerprint, *b.pinnedHostKeyFingerprint)) &&
           canonicallyEqual(a.targetPath, b.targetPath) && a.targetBookmark == b.targetBookmark &&
           a.targetVolume == b.targetVolume &&
           a.requireLocalAuthentication == b.requireLocalAuthentication &&
           a.rememberPassword == b.rememberPassword &&
           a.persistProtectionChoices == b.persistProtectionChoices &&
           a.persistentUnlockedAreas == b.persistentUnlockedAreas &&
           equalLists(a.protectionRules, b.protectionRules) &&
           a.autoRemoteConflictPolicy == b.autoRemoteConflictPolicy &&
           a.combinedTransferEnabled == b.combinedTransferEnabled &&
           a.confirmAutoTransfer == b.confirmAutoTransfer &&
           a.confirmManualUpload == b.confirmManualUpload &&
           a.confirmManualDownload == b.confirmManualDownload &&
           equalLists(a.exclusionRules, b.exclusionRules) &&
           a.showsExcludedItems == b.showsExcludedItems &&
           a.showsRemoteExcludedItems == b.showsRemoteExcludedItems;
}

} // namespace vistrel

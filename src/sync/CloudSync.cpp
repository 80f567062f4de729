/*
 * Saves and reloads the sync's bookkeeping as JSON, and reduces account statuses and thrown errors
 * to the failures shown to the user. toJson and fromJson mirror each other key by key, so a field
 * added to one needs its counterpart in the other. The failure mappings fall back to unavailable
 * when nothing more precise is known.
 */
#include "sync/CloudSync.h"

#include "core/LocalizedText.h"
#include "core/Uuid.h"
#include "core/ValueNames.h"
#include "sync/CloudSyncTransport.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// Writing and reading share this one constant; changing it alters how dates already stored are
// interpreted.
constexpr DateForm dateForm = DateForm::referenceSeconds;

// QSet has no fixed order, so equal sets may give differently ordered arrays. uuidSet reads them
// back into a set, where order no longer counts.
QJsonArray uuidArray(const QSet<QUuid>& ids) {
    QJsonArray result;
    for (const QUuid& id : ids)
        result.append(uuidJson(id));
    return result;
}

QSet<QUuid> uuidSet(const JsonReader& reader, const QString& key) {
    QSet<QUuid> result;
    for (const QJsonValue& value : reader.array(key)) {
        // A value that is not a string becomes nullopt here, so it meets the same refusal as a
        // string that does not parse.
        const auto id = value.isString() ? parseUuid(value.toString()) : std::nullopt;
        if (!id)
            reader.fail(key, QStringLiteral("expected UUID strings"));
        // The dereference relies on reader.fail not returning. A UUID listed twice ends up in the
        // set once.
        result.insert(*id);
    }
    return result;
}

// The names stand in the order in which the enum declares its values; keep both orders together.
constexpr auto cloudSyncFirstChoiceNames =
    valueNames<CloudSyncFirstChoice>({u"combine", u"useCloud"});

} // namespace

QJsonObject CloudSyncState::toJson() const {
    QJsonObject bases;
    for (auto it = profileBases.cbegin(); it != profileBases.cend(); ++it)
        bases.insert(uuidText(it.key()), it->toJson());
    QJsonObject modified;
    for (auto it = localModifiedAt.cbegin(); it != localModifiedAt.cend(); ++it)
        modified.insert(it.key(), dateJson(*it, dateForm));

    QJsonObject json{
        {QStringLiteral("isEnabled"), isEnabled},
        {QStringLiteral("profileBases"), bases},
        {QStringLiteral("localModifiedAt"), modified},
        {QStringLiteral("profilesToFinish"), uuidArray(profilesToFinish)},
        {QStringLiteral("profilesToReview"), uuidArray(profilesToReview)},
    };
    insertOptional(json, QStringLiteral("settingsBase"), settingsBase,
                   [](const SyncedSettings& payload) { return QJsonValue(payload.toJson()); });
    const auto date = [](const Date& d) { return dateJson(d, dateForm); };
    insertOptional(json, QStringLiteral("lastSuccessAt"), lastSuccessAt, date);
    insertOptional(json, QStringLiteral("restoredAt"), restoredAt, date);
    insertOptional(json, QStringLiteral("transportPosition"), transportPosition,
                   [](const QJsonObject& position) { return QJsonValue(position); });
    return json;
}

// The fields are filled into a local state, so an exception midway hands the caller no half-read
// bookkeeping.
CloudSyncState CloudSyncState::fromJson(const JsonReader& reader) {
    CloudSyncState state;
    state.isEnabled = reader.optionalBoolean(QStringLiteral("isEnabled")).value_or(false);
    if (const auto bases = reader.optionalChild(QStringLiteral("profileBases"))) {
        for (const QString& key : bases->object().keys()) {
            const auto id = parseUuid(key);
            if (!id)
                bases->fail(key, QStringLiteral("expected a profile UUID as key"));
            // Should two keys parse to the same UUID, the later insert replaces the earlier base.
            state.profileBases.insert(*id, SyncedProfile::fromJson(bases->child(key)));
        }
    }
    if (const auto settings = reader.optionalChild(QStringLiteral("settingsBase")))
        state.settingsBase = SyncedSettings::fromJson(*settings);
    if (const auto modified = reader.optionalChild(QStringLiteral("localModifiedAt"))) {
        // Record names are taken as they stand, without asking isRecordName.
        for (const QString& recordName : modified->object().keys())
            state.localModifiedAt.insert(recordName, modified->date(recordName, dateForm));
    }
    state.lastSuccessAt = reader.optionalDate(QStringLiteral("lastSuccessAt"), dateForm);
    // A missing key leaves the set empty, as on a computer that never synced; uuidSet runs only
    // for a key that is present.
    if (reader.isPresent(QStringLiteral("profilesToFinish")))
        state.profilesToFinish = uuidSet(reader, QStringLiteral("profilesToFinish"));
    if (reader.isPresent(QStringLiteral("profilesToReview")))
        state.profilesToReview = uuidSet(reader, QStringLiteral("profilesToReview"));
    state.restoredAt = reader.optionalDate(QStringLiteral("restoredAt"), dateForm);
    // The position is passed through as an opaque object: its content belongs to the transport,
    // and nothing here checks it.
    if (const auto position = reader.optionalChild(QStringLiteral("transportPosition")))
        state.transportPosition = position->object();
    return state;
}

CloudSyncFailure cloudSyncFailure(CloudAccountStatus status) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new status. An available account also ends in unavailable, since the status then names
    // no reason.
    switch (status) {
    case CloudAccountStatus::noAccount:
        return CloudSyncFailure::noAccount;
    case CloudAccountStatus::restricted:
        return CloudSyncFailure::disabledForApp;
    case CloudAccountStatus::available:
    case CloudAccountStatus::temporarilyUnavailable:
        break;
    }
    return CloudSyncFailure::unavailable;
}

// Rethrowing is how the type behind an exception_ptr is recovered. The pointer must not be null,
// which std::rethrow_exception does not permit. A keyMismatch, for example, becomes
// passphraseNeeded, while an exception of another type is swallowed and becomes unavailable.
CloudSyncFailure cloudSyncFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudSyncTransportError& transport) {
        switch (transport.errorCase()) {
        case CloudSyncTransportError::Case::quotaExceeded:
            return CloudSyncFailure::quotaExceeded;
        case CloudSyncTransportError::Case::deletedByUser:
            return CloudSyncFailure::deletedByUser;
        case CloudSyncTransportError::Case::keyMismatch:
            return CloudSyncFailure::passphraseNeeded;
        case CloudSyncTransportError::Case::unavailable:
        case CloudSyncTransportError::Case::network:
            break;
        }
    } catch (...) {
    }
    return CloudSyncFailure::unavailable;
}

LocalizableText unreadableProfileNoticeText(const QString& profileName) {
    // The profile name travels beside the text as the argument for %1 and is not substituted here.
    return {Fr::text("Le profil « %1 » est illisible sur le serveur."), {profileName}};
}

std::optional<QString> cloudSyncFailureMessage(CloudSyncFailure failure) {
    if (failure != CloudSyncFailure::changesNotSaved)
        return std::nullopt;
    return Fr::text("Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le "
                    "serveur WebDAV. Nouvel essai automatique.");
}

QString rawValue(CloudSyncFirstChoice choice) {
    return cloudSyncFirstChoiceNames.nameOf(choice);
}

// Parsing uses the table rawValue writes from, so "useCloud" comes back as useCloud.
std::optional<CloudSyncFirstChoice> cloudSyncFirstChoiceFromRawValue(const QString& raw) {
    return cloudSyncFirstChoiceNames.parse(raw);
}

} // namespace vistrel

#pragma once

#include "core/Date.h"
#include "core/Json.h"
#include "core/ValueNames.h"
#include "model/ChangeAction.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// One entry of the deployment history, fixed when the deployment ends.
struct DeploymentRecord {
    enum class Outcome { successful, partial, stopped, failed };

    struct FileResult {
        enum class Status { successful, failed, notTransferred };

        QString relativePath;
        ChangeAction action = ChangeAction::add;
        Status status = Status::notTransferred;
        std::optional<QString> message; // the error or explanation

        const QString& id() const { return relativePath; }

        QJsonObject toJson() const;
        static FileResult fromJson(const JsonReader& reader);

        friend bool operator==(const FileResult&, const FileResult&) = default;
    };

    QUuid id;
    Date date;
    // Seconds from the start of the operation; 0 when no start time is known.
    double duration = 0;
    int totalFiles = 0;
    int successfulFiles = 0;
    int failedFiles = 0;
    qint64 transferredBytes = 0;
    // The French text of the outcome, stored untranslated; records of older versions hold
    // texts of their own and no outcome.
    QString status;
    std::optional<Outcome> outcome;
    std::optional<QString> profileName;
    std::optional<QString> sourcePath;
    // The local target folder for a local destination, else the normalised remote root.
    std::optional<QString> targetPath;
    std::optional<std::vector<FileResult>> fileResults;
    std::optional<double> analysisDuration; // seconds
    // Set, to true, only for local target folders; readers treat absent as false.
    std::optional<bool> isLocalDestination;

    // "Réussi", "Partiel", "Arrêté" or "Échec": the `status` a new record stores.
    static QString statusText(Outcome outcome);

    // Dates as ISO 8601 text in whole seconds, as the history file holds them.
    QJsonObject toJson() const;
    // Throws JsonDecodingError when a required field is missing or a raw value is unknown.
    static DeploymentRecord fromJson(const JsonReader& reader);

    friend bool operator==(const DeploymentRecord&, const DeploymentRecord&) = default;
};

inline constexpr auto deploymentOutcomeNames =
    valueNames<DeploymentRecord::Outcome>({u"successful", u"partial", u"stopped", u"failed"});
inline constexpr auto allDeploymentOutcomes = deploymentOutcomeNames.values();

inline constexpr auto fileResultStatusNames =
    valueNames<DeploymentRecord::FileResult::Status>({u"successful", u"failed", u"notTransferred"});
inline constexpr auto allFileResultStatuses = fileResultStatusNames.values();

QString rawValue(DeploymentRecord::Outcome outcome);
std::optional<DeploymentRecord::Outcome> deploymentOutcomeFromRawValue(const QString& raw);
QString rawValue(DeploymentRecord::FileResult::Status status);
std::optional<DeploymentRecord::FileResult::Status>
fileResultStatusFromRawValue(const QString& raw);

} // namespace vistrel

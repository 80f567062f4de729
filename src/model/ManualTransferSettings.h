#pragma once

#include "core/Json.h"

#include <QByteArray>

#include <optional>

namespace vistrel {

enum class ManualFolderColor { macOSBlue, windowsYellow };

QString rawValue(ManualFolderColor color);
std::optional<ManualFolderColor> manualFolderColorFromRawValue(const QString& raw);

// The user's choices for the manual transfer screen.
struct ManualTransferSettings {
    bool doubleClickTransfers = true;
    bool confirmTransfers = false;
    bool preserveRelativePaths = true;
    ManualFolderColor folderColor = ManualFolderColor::macOSBlue;

    QJsonObject toJson() const;
    static ManualTransferSettings fromJson(const JsonReader& reader);
    // The stored form: nothing when the bytes are not valid settings.
    static std::optional<ManualTransferSettings> fromData(const QByteArray& data);

    friend bool operator==(const ManualTransferSettings&, const ManualTransferSettings&) = default;
};

} // namespace vistrel

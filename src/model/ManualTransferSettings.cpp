#include "model/ManualTransferSettings.h"

namespace vistrel {

QString rawValue(ManualFolderColor color) {
    switch (color) {
    case ManualFolderColor::macOSBlue:
        return QStringLiteral("macOSBlue");
    case ManualFolderColor::windowsYellow:
        return QStringLiteral("windowsYellow");
    }
    return {};
}

std::optional<ManualFolderColor> manualFolderColorFromRawValue(const QString& raw) {
    for (auto color : {ManualFolderColor::macOSBlue, ManualFolderColor::windowsYellow})
        if (rawValue(color) == raw)
            return color;
    return std::nullopt;
}

QJsonObject ManualTransferSettings::toJson() const {
    return QJsonObject{{QStringLiteral("doubleClickTransfers"), doubleClickTransfers},
                       {QStringLiteral("confirmTransfers"), confirmTransfers},
                       {QStringLiteral("preserveRelativePaths"), preserveRelativePaths},
                       {QStringLiteral("folderColor"), rawValue(folderColor)}};
}

ManualTransferSettings ManualTransferSettings::fromJson(const JsonReader& reader) {
    ManualTransferSettings settings;
    settings.doubleClickTransfers = reader.boolean(QStringLiteral("doubleClickTransfers"));
    settings.confirmTransfers = reader.boolean(QStringLiteral("confirmTransfers"));
    settings.preserveRelativePaths = reader.boolean(QStringLiteral("preserveRelativePaths"));
    settings.folderColor =
        reader.enumeration(QStringLiteral("folderColor"), manualFolderColorFromRawValue);
    return settings;
}

std::optional<ManualTransferSettings> ManualTransferSettings::fromData(const QByteArray& data) {
    try {
        return fromJson(JsonReader::parseObject(data, QStringLiteral("manualTransferSettings")));
    } catch (const JsonDecodingError&) {
        return std::nullopt;
    }
}

} // namespace vistrel

#include "model/ManualTransferSettings.h"

#include "core/ValueNames.h"

namespace vistrel {

constexpr auto manualFolderColorNames =
    valueNames<ManualFolderColor>({u"macOSBlue", u"windowsYellow"});

QString rawValue(ManualFolderColor color) {
    return manualFolderColorNames.nameOf(color);
}

std::optional<ManualFolderColor> manualFolderColorFromRawValue(const QString& raw) {
    return manualFolderColorNames.parse(raw);
}

QJsonObject ManualTransferSettings::toJson() const {
    return QJsonObject{{QStringLiteral("doubleClickTransfers"), doubleClickTransfers},
                       {QStringLiteral("confirmTransfers"), confirmTransfers},
                       {QStringLiteral("preserveRelativePaths"), preserveRelativePaths},
                       {QStringLiteral("folderColor"), rawValue(folderColor)}};
}

// An absent or null key takes its default, so settings written by an older version (or by
// hand) keep what they do say; a value of the wrong type, or an unknown colour, still refuses
// the whole record.
ManualTransferSettings ManualTransferSettings::fromJson(const JsonReader& reader) {
    ManualTransferSettings settings;
    settings.doubleClickTransfers = reader.optionalBoolean(QStringLiteral("doubleClickTransfers"))
                                        .value_or(settings.doubleClickTransfers);
    settings.confirmTransfers = reader.optionalBoolean(QStringLiteral("confirmTransfers"))
                                    .value_or(settings.confirmTransfers);
    settings.preserveRelativePaths = reader.optionalBoolean(QStringLiteral("preserveRelativePaths"))
                                         .value_or(settings.preserveRelativePaths);
    settings.folderColor =
        reader.optionalEnumeration(QStringLiteral("folderColor"), manualFolderColorFromRawValue)
            .value_or(settings.folderColor);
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

#pragma once

#include "model/FileSnapshot.h"
#include "model/ManualTransferSettings.h"
#include "ui/design/DesignColor.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The application's own line icons, drawn on a 24 × 24 grid; the raw value is the name.
enum class ManualGlyph {
    file,
    archive,
    source,
    web,
    image,
    video,
    document,
    audio,
    configuration,
    folder,
    refresh,
    folderPlus,
    trash,
    stop,
    up,
    upload,
    download,
    settings,
    chevron,
    close,
    check,
    connection,
    save,
    folderSync,
    info,
    font,
    pdf,
    users,
    arrowRight,
    arrowLeft,
    lock,
    lockOpen,
    plus,
    copy,
    scanBarcode,
    layers,
};
inline constexpr int manualGlyphCount = 36;
std::array<ManualGlyph, manualGlyphCount> allManualGlyphs();

QString rawValue(ManualGlyph glyph);
std::optional<ManualGlyph> manualGlyphFromRawValue(const QString& raw);

// The outline as SVG path data.
QString pathData(ManualGlyph glyph);

// The glyph of a listed item: a folder is a folder, a name starting with a dot is
// configuration, then the last extension (lower-cased) decides, else a plain file.
ManualGlyph manualGlyph(const FileSnapshot& item);
// The French kind label (a key of the translation tables).
QString kindLabel(const FileSnapshot& item);
// The colour of the item's glyph; only folders depend on the chosen folder colour.
DesignColor glyphColor(const FileSnapshot& item, ManualFolderColor folderColor);
// The same by the glyph, for a row that keeps the glyph it was given.
DesignColor glyphColor(ManualGlyph glyph, ManualFolderColor folderColor);

} // namespace vistrel

/*
 * Turns a listed file into an icon, a kind label and a colour, and holds the outlines the icons
 * are drawn from. The kind and name of a file first become a ManualGlyph in manualGlyph, and
 * kindLabel and glyphColor build on that result. The glyph then serves as an index into one table
 * that gives its name and its path data, so the rows must stand in the order of the enum. That
 * table and the extension map are built on first use and stay constant afterwards.
 */
#include "ui/design/ManualGlyph.h"

#include "core/LocalizedText.h"

#include <QHash>

namespace vistrel {

namespace {

// A closed sheet, then the folded corner as a second subpath. The corner ends at 20,8: from 14,2
// down 5, an arc to 15,8, then 5 to the right. Extras that begin with a lowercase m are measured
// from that point, so a different ending here would shift them.
constexpr const char* page = "M6 22a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h8a2.4 2.4 0 0 1 1.704.706l3.588 "
                             "3.588A2.4 2.4 0 0 1 20 8v12a2 2 0 0 1-2 2z M14 2v5a1 1 0 0 0 1 1h5";
// Closed with Z, and the plus of folderPlus is appended with absolute M commands, so it keeps its
// place whatever this outline ends on.
constexpr const char* folderOutline =
    "M20 20a2 2 0 0 0 2-2V8a2 2 0 0 0-2-2h-7.9a2 2 0 0 1-1.69-.9L9.6 "
    "3.9A2 2 0 0 0 7.93 3H4a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2Z";
// The last arc comes back to the starting point 5,11, which closes the body without a Z. Both
// padlocks add only their shackle to it.
constexpr const char* padlockBody =
    "M5 11h14a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-7a2 2 0 0 1 2-2";

// The path is kept as a finished QString, so pathData hands out a shared copy instead of
// converting the text on each call.
struct GlyphEntry {
    const char* name;
    QString data;
};

// Row n belongs to enum value n. A new glyph needs manualGlyphCount raised and its row at the same
// position as in the enum. Too few rows still compile and leave blank entries at the end, while
// two swapped rows give each glyph the other's name and outline.
const std::array<GlyphEntry, manualGlyphCount>& glyphTable() {
    static const std::array<GlyphEntry, manualGlyphCount> table = [] {
        const QString pageData = QString::fromLatin1(page);
        // Continues the page's path. For web, "m-10 4.5" counted from 20,8 starts the left bracket
        // at 10,12.5. The command letter that opens each extra also ends the number before it, so
        // no space is needed.
        const auto onPage = [&](const char* extra) -> QString {
            return pageData + QString::fromLatin1(extra);
        };
        const auto plain = [](const char* data) -> QString { return QString::fromLatin1(data); };
        // file and pdf both use the bare page; what tells them apart on screen is the colour from
        // glyphColor.
        return std::array<GlyphEntry, manualGlyphCount>{{
            {"file", pageData},
            {"archive",
             plain("M13.659 22H18a2 2 0 0 0 2-2V8a2.4 2.4 0 0 0-.706-1.706l-3.588-3.588A2.4 2.4 0 "
                   "0 0 14 2H6a2 2 0 0 0-2 2v11.5 M14 2v5a1 1 0 0 0 1 1h5M8 12v-1m0 7v-2m0-9V6 "
                   "M6.0 20.0a2.0 2.0 0 1 0 4.0 0a2.0 2.0 0 1 0 -4.0 0")},
            {"source",
             onPage("m-10 4a1 1 0 0 0-1 1v1a1 1 0 0 1-1 1a1 1 0 0 1 1 1v1a1 1 0 0 0 1 "
                    "1m4 0a1 1 0 0 0 1-1v-1a1 1 0 0 1 1-1a1 1 0 0 1-1-1v-1a1 1 0 0 0-1-1")},
            {"web", onPage("m-10 4.5L8 15l2 2.5m4-5l2 2.5l-2 2.5")},
            {"image", onPage(" M8.0 12.0a2.0 2.0 0 1 0 4.0 0a2.0 2.0 0 1 0 -4.0 0 M20 "
                             "17l-1.296-1.296a2.41 2.41 0 0 0-3.408 0L9 22")},
            {"video", onPage("m-4.967 5.44a.647.647 0 0 1 0 1.12l-4.065 2.352a.645.645 0 0 "
                             "1-.968-.56v-4.704a.645.645 0 0 1 .967-.56z")},
            {"document", onPage("M10 9H8m8 4H8m8 4H8")},
            {"audio",
             plain("M11.65 22H18a2 2 0 0 0 2-2V8a2.4 2.4 0 0 0-.706-1.706l-3.588-3.588A2.4 "
                   "2.4 0 0 0 14 2H6a2 2 0 0 0-2 2v10.35 M14 2v5a1 1 0 0 0 1 1h5M8 20v-7l3 "
                   "1.474 M4.0 20.0a2.0 2.0 0 1 0 4.0 0a2.0 2.0 0 1 0 -4.0 0")},
            {"configuration", onPage("M8 12h8m-6-1v2m-2 4h8m-2-1v2")},
            {"folder", plain(folderOutline)},
            {"refresh", plain("M3 10a9 9 0 0 1 15.36-6.36L21 6M21 2v4h-4M21 14a9 9 0 0 1-15.36 "
                              "6.36L3 18M3 22v-4h4")},
            {"folderPlus", plain(folderOutline) + plain("M12 10v6M9 13h6")},
            {"trash",
             plain("M3 6h18M19 6v14a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2V6M8 6V4a2 2 0 0 1 2-2h4a2 "
                   "2 0 0 1 2 2v2M10 10v8M14 10v8")},
            {"stop", plain("M7 7h10v10H7Z")},
            {"up", plain("M12 19V5M5 12l7-7 7 7")},
            {"upload", plain("M12 16V4M7 9l5-5 5 5M4 17v3a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-3")},
            {"download", plain("M12 4v12M7 11l5 5 5-5M4 17v3a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-3")},
            {"settings", plain("M4 7h16M4 17h16M8 4v6M16 14v6")},
            {"chevron", plain("M9 5l7 7-7 7")},
            {"close", plain("M6 6l12 12M6 18 18 6")},
            {"check", plain("M5 12l4 4L19 6")},
            {"connection", plain("M8 3v4M16 3v4M6 7h12v4a6 6 0 0 1-12 0ZM12 17v4")},
            {"save",
             plain("M15.2 3a2 2 0 0 1 1.4.6l3.8 3.8a2 2 0 0 1 .6 1.4V19a2 2 0 0 1-2 2H5a2 2 0 "
                   "0 1-2-2V5a2 2 0 0 1 2-2z M17 21v-7a1 1 0 0 0-1-1H8a1 1 0 0 0-1 1v7M7 "
                   "3v4a1 1 0 0 0 1 1h7")},
            {"folderSync",
             plain("M9 20H4a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h3.9a2 2 0 0 1 1.69.9l.81 "
                   "1.2a2 2 0 0 0 1.67.9H20a2 2 0 0 1 2 2v.5 M12 10v4h4 M12 "
                   "14l1.535-1.605a5 5 0 0 1 8 1.5 M22 22v-4h-4 M22 18l-1.535 1.605a5 5 "
                   "0 0 1-8-1.5")},
            {"info", plain("M22 12a10 10 0 1 1-20 0a10 10 0 1 1 20 0 M12 16v-4m0-4h.01")},
            {"font", onPage("m-9 10h2m-1-6v6m-3-5v-.5a.5.5 0 0 1 .5-.5h5a.5.5 0 0 1 "
                            ".5.5v.5")},
            {"pdf", pageData},
            {"users", plain("M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2 M16 3a4 4 0 0 1 0 8 M22 "
                            "21v-2a4 4 0 0 0-3-3.87 M13 7a4 4 0 1 1-8 0a4 4 0 1 1 8 0")},
            {"arrowRight", plain("M5 12h14M12 5l7 7-7 7")},
            {"arrowLeft", plain("M19 12H5M12 19l-7-7 7-7")},
            {"lock", plain(padlockBody) + plain(" M7 11V7a5 5 0 0 1 10 0v4")},
            {"lockOpen", plain(padlockBody) + plain(" M7 11V7a5 5 0 0 1 9.9-1")},
            {"plus", plain("M5 12h14M12 5v14")},
            {"copy", plain("M10 8h10a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H10a2 2 0 0 1-2-2V10a2 2 0 0 1 "
                           "2-2z M4 16a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h10a2 2 0 0 1 2 2")},
            {"scanBarcode", plain("M3 7V5a2 2 0 0 1 2-2h2m10 0h2a2 2 0 0 1 2 2v2m0 10v2a2 2 0 0 "
                                  "1-2 2h-2M7 21H5a2 2 0 0 1-2-2v-2M8 7v10m4-10v10m5-10v10")},
            {"layers", plain("M12.83 2.18a2 2 0 0 0-1.66 0L2.6 6.08a1 1 0 0 0 0 1.83l8.58 3.91a2 2 "
                             "0 0 0 1.66 0l8.58-3.9a1 1 0 0 0 0-1.83Z M22 17.65l-9.17 4.16a2 2 0 0 "
                             "1-1.66 0L2 17.65 M22 12.65l-9.17 4.16a2 2 0 0 1-1.66 0L2 12.65")},
        }};
    }();
    return table;
}

// An initializer_list does not own its strings' array, which here lives as long as the local array
// in extensionGlyphs. Entries are therefore read inside that builder and not kept.
struct ExtensionGlyph {
    ManualGlyph glyph;
    std::initializer_list<const char*> extensions;
};

// Keys are lower case and have no dot, the form manualGlyph looks up. An entry written "PNG" would
// never be found.
const QHash<QString, ManualGlyph>& extensionGlyphs() {
    static const QHash<QString, ManualGlyph> map = [] {
        const ExtensionGlyph lists[] = {
            {ManualGlyph::configuration,
             {"ini", "conf", "config", "toml", "yaml", "yml", "env", "xyz"}},
            {ManualGlyph::archive,
             {"zip", "rar", "7z", "tar", "gz", "bz2", "xz", "tgz", "dmg", "pkg"}},
            {ManualGlyph::web, {"html", "htm", "xhtml"}},
            {ManualGlyph::source,
             {"php",   "css", "js", "mjs", "cjs", "ts", "tsx", "jsx",  "json", "xml", "sql",
              "swift", "py",  "rb", "c",   "cpp", "h",  "sh",  "scss", "sass", "vue"}},
            {ManualGlyph::image,
             {"png", "jpg", "jpeg", "gif", "webp", "avif", "heic", "tif", "tiff", "bmp", "svg",
              "ico", "raw"}},
            {ManualGlyph::video, {"mp4", "mov", "m4v", "avi", "mkv", "webm", "mpeg", "mpg"}},
            {ManualGlyph::font, {"ttf", "otf", "woff", "woff2", "eot", "ttc", "dfont"}},
            {ManualGlyph::pdf, {"pdf"}},
            {ManualGlyph::document,
             {"doc", "docx", "xls", "xlsx", "ppt", "pptx", "odt", "ods", "odp", "rtf", "txt",
              "pages", "numbers", "key", "csv"}},
            {ManualGlyph::audio, {"mp3", "wav", "aac", "m4a", "flac", "aiff", "ogg", "wma"}},
        };
        QHash<QString, ManualGlyph> result;
        // insert replaces an existing key, so an extension put in two lists would take the glyph
        // of the later one.
        for (const ExtensionGlyph& list : lists) {
            for (const char* extension : list.extensions)
                result.insert(QString::fromLatin1(extension), list.glyph);
        }
        return result;
    }();
    return map;
}

} // namespace

// Casting 0 to 35 covers the enum because its values carry no explicit numbers: file is 0 and
// layers is 35.
std::array<ManualGlyph, manualGlyphCount> allManualGlyphs() {
    std::array<ManualGlyph, manualGlyphCount> all{};
    for (int i = 0; i < manualGlyphCount; ++i)
        all[std::size_t(i)] = static_cast<ManualGlyph>(i);
    return all;
}

// The glyph is an unchecked index, so it must be one of the declared values, not a number cast
// from outside the range.
QString rawValue(ManualGlyph glyph) {
    return QString::fromLatin1(glyphTable()[std::size_t(glyph)].name);
}

// The reverse of rawValue, by a linear search. The comparison is exact: "folder" is found,
// "Folder" gives nullopt.
std::optional<ManualGlyph> manualGlyphFromRawValue(const QString& raw) {
    for (const ManualGlyph glyph : allManualGlyphs()) {
        if (rawValue(glyph) == raw)
            return glyph;
    }
    return std::nullopt;
}

QString pathData(ManualGlyph glyph) {
    return glyphTable()[std::size_t(glyph)].data;
}

// For "site/Backup.tar.GZ" the name is "Backup.tar.GZ", the text after the last dot becomes "gz",
// and the map answers archive.
ManualGlyph manualGlyph(const FileSnapshot& item) {
    // Tested before the name, so a directory called ".git" or "photos.zip" still shows a folder.
    if (item.kind == SnapshotKind::directory)
        return ManualGlyph::folder;
    const QString name = item.relativePath.section(QLatin1Char('/'), -1);
    // Comes before the extension: ".photo.png" is configuration, not an image.
    if (name.startsWith(QLatin1Char('.')))
        return ManualGlyph::configuration;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Names with a leading dot have already returned, so this catches -1, a name with no dot such
    // as "Makefile".
    if (dot <= 0)
        return ManualGlyph::file;
    return extensionGlyphs().value(name.mid(dot + 1).toLower(), ManualGlyph::file);
}

// Links are tested first because manualGlyph does not single them out. A link named "photo.png" is
// labelled as a link but keeps the image glyph and its colour.
QString kindLabel(const FileSnapshot& item) {
    if (item.kind == SnapshotKind::symbolicLink)
        return Fr::text("Lien symbolique");
    switch (manualGlyph(item)) {
    case ManualGlyph::archive:
        return Fr::text("Archive");
    case ManualGlyph::source:
        return Fr::text("Code source");
    case ManualGlyph::web:
        return Fr::text("Page web");
    case ManualGlyph::image:
        return Fr::text("Image");
    case ManualGlyph::video:
        return Fr::text("Vidéo");
    case ManualGlyph::document:
        return Fr::text("Document");
    case ManualGlyph::audio:
        return Fr::text("Audio");
    case ManualGlyph::configuration:
        return Fr::text("Configuration");
    case ManualGlyph::folder:
        return Fr::text("Dossier");
    case ManualGlyph::font:
        return Fr::text("Police d’écriture");
    case ManualGlyph::pdf:
        return Fr::text("PDF");
    // Only file arrives here, since manualGlyph returns no action glyph such as save and its other
    // results have a case above. A new kind added to extensionGlyphs needs its own case, or it is
    // labelled as a plain file.
    default:
        return Fr::text("Fichier");
    }
}

// Goes through the same classification as the icon, so both follow one set of name rules.
DesignColor glyphColor(const FileSnapshot& item, ManualFolderColor folderColor) {
    return glyphColor(manualGlyph(item), folderColor);
}

DesignColor glyphColor(ManualGlyph glyph, ManualFolderColor folderColor) {
    switch (glyph) {
    case ManualGlyph::archive:
        return DesignColor::systemBrown;
    case ManualGlyph::source:
    case ManualGlyph::video:
        return DesignColor::systemPurple;
    case ManualGlyph::web:
        return DesignColor::systemOrange;
    case ManualGlyph::image:
        return DesignColor::systemPink;
    case ManualGlyph::document:
        return DesignColor::systemBlue;
    case ManualGlyph::audio:
        return DesignColor::systemTeal;
    case ManualGlyph::configuration:
        return DesignColor::systemGray;
    case ManualGlyph::font:
        return DesignColor::systemIndigo;
    case ManualGlyph::pdf:
        return DesignColor::systemRed;
    case ManualGlyph::folder:
        // Every folder colour other than windowsYellow gives blue, including a value added to the
        // enum later.
        return folderColor == ManualFolderColor::windowsYellow ? DesignColor::systemYellow
                                                               : DesignColor::systemBlue;
    // Takes file and the action glyphs, folderPlus and folderSync included, so those two do not
    // follow the folder colour.
    default:
        return DesignColor::secondaryLabel;
    }
}

} // namespace vistrel

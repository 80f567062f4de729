#pragma once

#include "core/LocalizedText.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace vistrel {

// Why a folder listing refuses one entry: for what the server sent of it, or, in a local
// folder, for what the entry is.
enum class EntryRefusal {
    emptyName,
    dotName,
    slash,
    // Legal on the server's own system, but a server on another one may read it as a folder
    // separator, so no path may hold it.
    backslash,
    controlCharacter,
    notUTF8,
    duplicate,
    invalidSize,
    // The server says it is something other than a file, a folder or a link.
    unsupportedType,
    // The server's description of it (an FTP listing line's facts) cannot be read.
    unreadableDescription,
    // Never followed: a link may lead anywhere, out of the folder or round in a loop.
    symbolicLink,
    // A FIFO, a socket or a device: nothing a transfer could copy.
    specialFile,
};

// The reason, worded to follow the refusal's colon.
QString entryRefusalText(EntryRefusal reason, AppLanguage language,
                         const TranslationTables& tables = TranslationTables::bundled());

// A name made safe to show: every byte that is not part of UTF-8 text and every control
// character is written as "\x" and two hexadecimal digits (a format character above U+00FF,
// which could reorder the text around it, as "\u" and four or more), so a message can neither
// carry nor hide what the server sent.
QString shownEntryName(QByteArrayView bytes);
QString shownEntryName(const QString& name);
// The escape `shownEntryName` writes for one character: "\x" and two hexadecimal digits below
// U+0080, else "\u" and four or more.
QString escapedCharacter(char32_t scalar);

// An entry a listing for browsing left out, by its shown name, so that the rest of its folder
// can be browsed.
struct SkippedEntry {
    QString name;
    EntryRefusal reason = EntryRefusal::backslash;

    friend bool operator==(const SkippedEntry&, const SkippedEntry&) = default;
};

// One line per skipped entry, saying it is not shown and why.
QString skippedEntriesMessage(const std::vector<SkippedEntry>& skipped, AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel

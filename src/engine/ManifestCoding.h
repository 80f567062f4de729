#pragma once

#include "core/AtomicFile.h"
#include "model/ManifestEntry.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace vistrel {

// The manifest file's text, written and read directly: every analysis and every transfer reads
// it once and writes it once, and building a QJsonObject of a large site cost more than the
// rest of a re-run with nothing to do.

// What QJsonDocument::toJson(Indented) writes for a QJsonObject of the entries, byte for byte:
// members sorted as QJsonObject sorts them, two-level indentation, Qt's escaping.
QByteArray encodeManifest(const ManifestEntriesByPath& manifest);
// The same text, handed to `write` in parts of about a mebibyte: a manifest of 100,000 files
// is some 30 MB, which the file need not hold whole beside the entries it was made from.
void encodeManifest(const ManifestEntriesByPath& manifest, const FilePartSink& write);

// Entries to write beside a stored table without a table of their own: `count` of them, each
// made by `entryAt` as the text reaches it, in the file's order (by their relative paths as
// QString orders them).
struct ManifestAddedEntries {
    std::size_t count = 0;
    std::function<ManifestEntry(std::size_t)> entryAt;
};
// The text of `stored` with `added` inserted into it, as `encodeManifest` writes the table
// that holds both; an added entry replaces a stored one of the same relative path.
void encodeManifest(const ManifestEntriesByPath& stored, const ManifestAddedEntries& added,
                    const FilePartSink& write);

// Accepts and refuses exactly what QJsonDocument does (throws JsonDecodingError); keys are
// stored under their NFC form.
ManifestEntriesByPath decodeManifest(const QByteArray& data);

// Fills up to `room` bytes at `into` with the text's next part and answers how many; 0 at its
// end.
using ManifestPartReader = std::function<qsizetype(char* into, qsizetype room)>;

// The same entries, read a part at a time into a window of a mebibyte: a manifest of 100,000
// files is some 30 MB of text, which the analysis read whole while the source was scanned
// beside it. Answers nullopt where only the whole text can decide: the text is then read again
// and given to `decodeManifest`, which accepts or refuses it. That is a text this reader does
// not take (one QJsonDocument may still accept) or an entry that does not fit in the window
// (one of up to a quarter of it always does). `sizeHint` is the text's expected length.
std::optional<ManifestEntriesByPath> decodeManifestInParts(const ManifestPartReader& read,
                                                           qsizetype sizeHint);

} // namespace vistrel

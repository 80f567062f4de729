#pragma once

#include "core/AtomicFile.h"
#include "model/ManifestEntry.h"

#include <QByteArray>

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

// Accepts and refuses exactly what QJsonDocument does (throws JsonDecodingError); keys are
// stored under their NFC form.
ManifestEntriesByPath decodeManifest(const QByteArray& data);

} // namespace vistrel

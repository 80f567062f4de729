#pragma once

#include "archives/ConfigurationArchive.h"

#include <QByteArray>

namespace vistrel {

// The plain JSON document of an archive. Both are stateless and safe on any thread; both
// throw ConfigurationArchiveError only.

// Parses once, checks the tree's structure (sizes, known keys, counts) before any typed
// decoding, then decodes and validates.
ConfigurationArchive decodeArchiveDocument(const QByteArray& bytes);
// Validates, then writes indented JSON with sorted keys and "/" left unescaped.
QByteArray encodeArchiveDocument(const ConfigurationArchive& archive);

} // namespace vistrel

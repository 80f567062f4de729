#pragma once

#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchive.h"

#include <QJsonObject>

#include <exception>
#include <functional>
#include <optional>

namespace vistrel::testing {

// A valid archive with one server profile of each kind of content.
ConfigurationArchive sampleArchive();
// Its document as a JSON object, to edit before decoding.
QJsonObject sampleDocument();
QByteArray documentBytes(const QJsonObject& document);

// The case name of the archive or encryption error `run` throws; nothing when it returns.
std::optional<QString> thrownCase(const std::function<void()>& run);

// A derivation that costs nothing, for tables that open thousands of containers: it still
// depends on the password, salt and rounds, and counts its calls.
struct CountingDerivation {
    int calls = 0;
    ArchiveKeyDerivation function();
};

} // namespace vistrel::testing

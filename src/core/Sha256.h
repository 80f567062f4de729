#pragma once

#include "core/DigestText.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

namespace vistrel {

// Incremental SHA-256 through OpenSSL (which uses the processor's SHA instructions). The
// digest text is the one used everywhere a file's contents are compared: 64 lower-case
// hexadecimal digits, two per byte in digest order.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* bytes, std::size_t length);
    // The digest text; the object is spent afterwards.
    QString finishHex();
    // The same digest, held as its bytes; the object is spent afterwards.
    DigestText finishDigest();

    // The digest text of `bytes` in one step.
    static QString hex(const QByteArray& bytes);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace vistrel

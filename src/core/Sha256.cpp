/*
 * Wraps one OpenSSL digest context per object: the constructor starts the hash, update feeds it
 * and finishDigest ends it, which the text forms build on.
 */
#include "core/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace vistrel {

struct Sha256::Context {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Freeing null does nothing, so this also serves when the allocation failed and the
    // constructor throws.
    ~Context() { EVP_MD_CTX_free(context); }
};

Sha256::Sha256()
    : m_context(std::make_unique<Context>()) {
    if (!m_context->context || EVP_DigestInit_ex(m_context->context, EVP_sha256(), nullptr) != 1)
        throw std::bad_alloc();
}

// Defined here because unique_ptr needs the complete Context to delete it.
Sha256::~Sha256() = default;

void Sha256::update(const void* bytes, std::size_t length) {
    EVP_DigestUpdate(m_context->context, bytes, length);
}

QString Sha256::hex(const QByteArray& bytes) {
    Sha256 digest;
    digest.update(bytes.constData(), std::size_t(bytes.size()));
    return digest.finishHex();
}

QString Sha256::finishHex() {
    return finishDigest().toString();
}

DigestText Sha256::finishDigest() {
    DigestText::Bytes digest;
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context->context, digest.data(), &length);
    return DigestText::fromBytes(digest);
}

} // namespace vistrel

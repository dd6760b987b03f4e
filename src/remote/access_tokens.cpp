/*
 * Keeps one random token per capability in fixed arrays, filled by renew and wiped by clear and
 * the destructor; token hands one out for a URL and capabilityOf maps a presented one back, both
 * only while a set is issued.
 */
#include "remote/access_tokens.h"

#include <sodium.h>

namespace {

bool sodiumReady() {
    // A function-local static, so sodium_init runs once; it returns 0 or 1 on success and -1 on
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

AccessTokens::~AccessTokens() {
    clear();
}

void AccessTokens::renew() {
    if (!sodiumReady())
        qFatal("the system's random source is not available");
    for (Token& token : m_tokens) {
        unsigned char bytes[kRandomBytes];
        randombytes_buf(bytes, sizeof bytes);
        // One more than the 32 characters, for the terminating NUL that sodium_bin2base64 writes;
        // only the 32 are copied.
        char text[kTokenChars + 1];
        sodium_bin2base64(text, sizeof text, bytes, sizeof bytes,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING);
        std::copy(text, text + kTokenChars, token.begin());
        sodium_memzero(bytes, sizeof bytes);
        sodium_memzero(text, sizeof text);
    }
    m_issued = true;
}

void AccessTokens::clear() {
    for (Token& token : m_tokens)
        sodium_memzero(token.data(), token.size());
    m_issued = false;
}

QByteArray AccessTokens::token(Capability capability) const {
    if (!m_issued || capability == Capability::None)
        return {};
    // Capability values start at None = 0, so Control maps to m_tokens[0], View to [1] and Standby
    // to [2].
    const Token& token = m_tokens[int(capability) - 1];
    return QByteArray(token.data(), token.size());
}

AccessTokens::Capability AccessTokens::capabilityOf(const QByteArray& presented) const {
    // Every token is compared in full, and a presented token of another length is compared
    // too (against itself), so the time says nothing about where a guess went wrong.
    const bool rightLength = presented.size() == kTokenChars;
    const char* candidate = rightLength ? presented.constData() : m_tokens[0].data();
    Capability found = Capability::None;
    for (int i = 0; i < int(m_tokens.size()); ++i) {
        const bool same = sodium_memcmp(candidate, m_tokens[i].data(), kTokenChars) == 0;
        if (same && rightLength && m_issued)
            found = Capability(i + 1);
    }
    return found;
}

/*
 * Checks AccessTokens, which after renew holds one distinct token for each issued capability and
 * maps a presented token back to its capability. Tokens must be URL-safe base64 carrying at least
 * 128 bits, and only an exact byte match counts. Renew replaces all tokens, and clear leaves none
 * issued.
 */
#include "remote/access_tokens.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Capability = AccessTokens::Capability;
// The capabilities that get a token; None is what capabilityOf answers for anything it does not
// recognise.
constexpr Capability kIssued[] = {Capability::Control, Capability::View, Capability::Standby};

// Accepts only the base64url alphabet with no '=' padding; an empty array passes.
bool urlSafe(const QByteArray& token) {
    for (const char c : token) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

TEST(AccessTokens, EachCapabilityHasItsOwnUrlSafeTokenOfAtLeast128Bits) {
    AccessTokens tokens;
    tokens.renew();
    QSet<QByteArray> seen;
    for (const Capability capability : kIssued) {
        const QByteArray token = tokens.token(capability);
        // Decoding back to bytes and multiplying by 8 gives the bits carried, e.g. 32 characters
        // decode to 24 bytes, 192 bits.
        EXPECT_GE(QByteArray::fromBase64(token, QByteArray::Base64UrlEncoding).size() * 8, 128);
        EXPECT_TRUE(urlSafe(token)) << token.constData();
        EXPECT_EQ(tokens.capabilityOf(token), capability);
        seen.insert(token);
    }
    EXPECT_EQ(seen.size(), 3);
}

TEST(AccessTokens, ATokenThatIsNotOursCarriesNothing) {
    AccessTokens tokens;
    tokens.renew();
    const QByteArray control = tokens.token(Capability::Control);
    QByteArray lastCharChanged = control;
    // Changes only the final character, so the candidate differs from the real token in exactly
    // one place.
    lastCharChanged.back() = lastCharChanged.back() == 'A' ? 'B' : 'A';
    // Covers empty, one character short, one character extra, one changed, and a case change,
    // choosing lower or upper by whichever actually alters the token.
    for (const QByteArray& wrong :
         {QByteArray(), control.left(31), control + "A", lastCharChanged,
          control.toUpper() == control ? control.toLower() : control.toUpper()}) {
        EXPECT_EQ(tokens.capabilityOf(wrong), Capability::None) << wrong.constData();
    }
}

TEST(AccessTokens, RenewingEndsTheOldTokensAndClearingEndsAll) {
    AccessTokens tokens;
    // Before any renew, a zero-filled token must still be refused.
    EXPECT_EQ(tokens.capabilityOf(QByteArray(32, '\0')), Capability::None);
    tokens.renew();
    const QByteArray oldControl = tokens.token(Capability::Control);
    tokens.renew();
    EXPECT_NE(tokens.token(Capability::Control), oldControl);
    EXPECT_EQ(tokens.capabilityOf(oldControl), Capability::None);
    const QByteArray view = tokens.token(Capability::View);
    tokens.clear();
    EXPECT_FALSE(tokens.isIssued());
    EXPECT_EQ(tokens.capabilityOf(view), Capability::None);
    EXPECT_TRUE(tokens.token(Capability::View).isEmpty());
    // Cleared memory is all zero bytes: a token of zeros must not pass for one.
    EXPECT_EQ(tokens.capabilityOf(QByteArray(32, '\0')), Capability::None);
}

} // namespace

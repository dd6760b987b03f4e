/*
 * Tests of the setting-text encoding, which turns each byte into two characters of a 62-character
 * alphabet. The characters are chosen from the byte XORed with r, and r is carried in the second
 * character. EncodeSettingText picks r for each byte at random, so its output varies but always
 * decodes back. DecodeSettingText stops at a decoded 0 byte and accepts odd lengths and foreign
 * characters without failing. Both functions also take another alphabet, down to the first
 * kMinSettingTextAlphabet characters.
 */
#include "platform/text_codec.h"
#include "settings/setting_text.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The alphabet is kept as a QByteArray so the tests can index it and check membership.
const QByteArray kAlphabet(kSettingTextAlphabet);

bool allInAlphabet(const QByteArray& text) {
    for (const char c : text)
        if (!kAlphabet.contains(c))
            return false;
    return true;
}
} // namespace

TEST(SettingText, AlphabetIsCapitalsDigitsSmallLetters) {
    // The 62 characters are 26 capitals, then 10 digits starting at index 26, then 26 small
    // letters ending at index 61.
    ASSERT_EQ(kAlphabet.size(), 62);
    EXPECT_EQ(kAlphabet.at(0), 'A');
    EXPECT_EQ(kAlphabet.at(26), '0');
    EXPECT_EQ(kAlphabet.at(61), 'z');
}

TEST(SettingText, EveryByteWithEveryRDecodesBack) {
    for (int b = 0; b <= 255; ++b) {
        for (int r = 0; r <= 5; ++r) {
            const QByteArray pair = encodeSettingByte(quint8(b), r);
            ASSERT_EQ(pair.size(), 2);
            // With r at most 5, v stays within 0..255, so the second index is at most 4 * 8 + 5 =
            // 37. For example, b = 200 and r = 3 give v = 203 = 3 * 62 + 17, so the indices are 17
            // and 3 * 8 + 3 = 27.
            const int v = b ^ r;
            EXPECT_EQ(pair.at(0), kAlphabet.at(v % 62)) << b << " " << r;
            EXPECT_EQ(pair.at(1), kAlphabet.at((v / 62) * 8 + r)) << b << " " << r;
            // Byte 0 ends the decoded text, so it decodes as the empty text.
            const QByteArray expected = b == 0 ? QByteArray() : QByteArray(1, char(b));
            EXPECT_EQ(DecodeSettingText(pair), expected) << b << " " << r;
        }
    }
}

TEST(SettingText, KnownEncodings) {
    // 'a' = 97: r = 0 gives v = 97 = 1 * 62 + 35 -> "9" then index 8 -> "I".
    EXPECT_EQ(encodeSettingByte('a', 0), QByteArray("9I"));
    // r = 5 gives v = 100 = 1 * 62 + 38 -> "c" then index 13 -> "N".
    EXPECT_EQ(encodeSettingByte('a', 5), QByteArray("cN"));
    EXPECT_EQ(DecodeSettingText("9IcN"), QByteArray("aa"));
}

TEST(SettingText, RandomEncodingsRoundTripAndVary) {
    const QByteArray text("abc123XYZ");
    QSet<QByteArray> seen;
    for (int i = 0; i < 20; ++i) {
        const QByteArray encoded = EncodeSettingText(text);
        // The input is ASCII only, so every byte takes exactly two characters.
        EXPECT_EQ(encoded.size(), text.size() * 2);
        EXPECT_TRUE(allInAlphabet(encoded)) << encoded.constData();
        EXPECT_EQ(DecodeSettingText(encoded), text);
        seen.insert(encoded);
    }
    // 6^9 possible encodings: twenty draws that all coincide would mean r is not random.
    EXPECT_GT(seen.size(), 1);
    // Empty input gives empty output in both directions.
    EXPECT_TRUE(EncodeSettingText({}).isEmpty());
    EXPECT_TRUE(DecodeSettingText({}).isEmpty());
}

TEST(SettingText, ChineseTextTakesFourCharactersPerCharacter) {
    const QByteArray text = codec::cp("张三丰138");
    ASSERT_EQ(text.size(), 9);
    const QByteArray encoded = EncodeSettingText(text);
    // In codec::cp each of the three Chinese characters is two bytes, so each takes four encoded
    // characters. The three digits take two each, giving 18 in all.
    EXPECT_EQ(encoded.size(), 3 * 4 + 3 * 2);
    EXPECT_TRUE(allInAlphabet(encoded));
    EXPECT_EQ(DecodeSettingText(encoded), text);
    // codec::toUnicode turns the decoded bytes back into the original Unicode text.
    EXPECT_EQ(codec::toUnicode(DecodeSettingText(encoded)), QStringLiteral("张三丰138"));
}

TEST(SettingText, MalformedInputDecodesWithoutFailing) {
    const QByteArray encoded = EncodeSettingText("pass");
    // An odd length pairs the last character with nothing: the first bytes survive.
    const QByteArray odd = DecodeSettingText(encoded + "Q");
    EXPECT_TRUE(odd.startsWith("pass"));
    // The result can hold at most the four decoded bytes plus one from the lone trailing
    // character.
    EXPECT_LE(odd.size(), 5);

    struct Case {
        QByteArray input;
    };
    const Case cases[] = {{"A"},
                          {"z"},
                          {"!!"},
                          {"$argon2id$v=19"},
                          {"\xff\xfe"},
                          {codec::cp("中文密码")},
                          {QByteArray("ab\0cd", 5)},
                          {"zzzzzzzz"}};
    for (const Case& c : cases) {
        const QByteArray decoded = DecodeSettingText(c.input);
        // Every two input characters give at most one byte, and a lone last character rounds up,
        // so 5 input characters allow at most 3 bytes.
        EXPECT_LE(decoded.size(), (c.input.size() + 1) / 2);
        // Decoding stops at a 0 byte, so none appears in the result, even when the input itself
        // holds one.
        EXPECT_FALSE(decoded.contains('\0'));
    }
    // Two foreign characters: p1 = p2 = -2, hi = 0, r = -2, v = -2 & 0xFF = 254,
    // and 254 XOR -2 kept to 8 bits is 0, which ends the text.
    EXPECT_TRUE(DecodeSettingText("!!").isEmpty());
}

TEST(SettingText, AnotherAlphabetRoundTrips) {
    const QByteArray reversed("zyxwvutsrqponmlkjihgfedcba9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA");
    const QByteArray text = codec::cp("李四 Li Si");
    // Encoding and decoding must be given the same alphabet; here they share a reversed order of
    // the same 62 characters.
    const QByteArray encoded = EncodeSettingText(text, reversed);
    EXPECT_EQ(DecodeSettingText(encoded, reversed), text);
}

TEST(SettingText, EveryByteRoundTripsWithTheShortestAlphabet) {
    // Byte 0 is left out of this loop because it decodes as the empty text.
    const QByteArray shortest = kAlphabet.left(kMinSettingTextAlphabet);
    for (int b = 1; b <= 255; ++b)
        for (int r = 0; r <= 5; ++r)
            ASSERT_EQ(DecodeSettingText(encodeSettingByte(quint8(b), r, shortest), shortest),
                      QByteArray(1, char(b)))
                << b << " " << r;
}

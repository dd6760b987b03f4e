// Stored setting texts (designated winners, old passwords) are decoded from whatever peizhi.a
// holds. Any text decodes without fault to at most one byte per two characters and no zero
// byte; any bytes, encoded with any r and any alphabet of enough distinct characters, decode
// back (up to a first zero byte).
#include "fuzz_support.h"
#include "settings/setting_text.h"

namespace {

// The distinct bytes of a piece, in their first order.
QByteArray distinctBytes(const QByteArray& bytes) {
    QByteArray out;
    for (const char c : bytes)
        if (!out.contains(c))
            out += c;
    return out;
}

void checkDecodeOfAnyText(const QByteArray& text, const QByteArray& alphabet) {
    const QByteArray decoded = DecodeSettingText(text, alphabet);
    FUZZ_CHECK(decoded.size() <= (text.size() + 1) / 2);
    FUZZ_CHECK(!decoded.contains('\0'));
}

void checkRoundTrip(const QByteArray& text, const QByteArray& alphabet, fuzz::Input& choices) {
    QByteArray encoded;
    for (const char c : text) {
        const QByteArray pair = encodeSettingByte(quint8(c), choices.byte() % 6, alphabet);
        FUZZ_CHECK(pair.size() == 2 && alphabet.contains(pair[0]) && alphabet.contains(pair[1]));
        encoded += pair;
    }
    const qsizetype zero = text.indexOf('\0');
    const QByteArray expected = zero < 0 ? text : text.left(zero);
    FUZZ_CHECK(DecodeSettingText(encoded, alphabet) == expected);
    FUZZ_CHECK(DecodeSettingText(EncodeSettingText(text, alphabet), alphabet) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const bool ownAlphabet = input.byte() & 1;
    const QByteArray alphabet =
        ownAlphabet ? distinctBytes(input.piece()) : QByteArray(kSettingTextAlphabet);
    const QByteArray text = input.piece();
    checkDecodeOfAnyText(text, alphabet);
    if (alphabet.size() >= kMinSettingTextAlphabet)
        checkRoundTrip(text, alphabet, input);
    return 0;
}

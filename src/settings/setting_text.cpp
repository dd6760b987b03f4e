#include "settings/setting_text.h"

#include <QRandomGenerator>

namespace {

// Out-of-range indexes only arise with an alphabet shorter than the scheme needs.
char alphabetAt(const QByteArray& alphabet, int index) {
    Q_ASSERT(index >= 0 && index < alphabet.size());
    return index >= 0 && index < alphabet.size() ? alphabet.at(index) : '?';
}

// 0-based index of the character in the alphabet; -2 when it is absent (or past the end of
// the text), as a search that reports "not found" as position -1 would give.
int alphabetIndex(const QByteArray& alphabet, const QByteArray& text, qsizetype at) {
    if (at >= text.size())
        return -2;
    const qsizetype found = alphabet.indexOf(text.at(at));
    return found < 0 ? -2 : int(found);
}

} // namespace

QByteArray encodeSettingByte(quint8 byte, int r, const QByteArray& alphabet) {
    const int n = int(alphabet.size());
    Q_ASSERT(n >= kMinSettingTextAlphabet && r >= 0 && r <= 5);
    const int v = byte ^ r;
    QByteArray pair(2, '\0');
    pair[0] = alphabetAt(alphabet, v % n);
    pair[1] = alphabetAt(alphabet, (v / n) * 8 + r);
    return pair;
}

QByteArray EncodeSettingText(const QByteArray& text, const QByteArray& alphabet) {
    QByteArray encoded;
    encoded.reserve(text.size() * 2);
    // Any source of r works: decoding reads r back from the second character.
    QRandomGenerator* random = QRandomGenerator::global();
    for (const char c : text)
        encoded += encodeSettingByte(quint8(c), int(random->bounded(6)), alphabet);
    return encoded;
}

QByteArray DecodeSettingText(const QByteArray& text, const QByteArray& alphabet) {
    const int n = int(alphabet.size());
    QByteArray decoded;
    decoded.reserve(text.size() / 2 + 1);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const int p1 = alphabetIndex(alphabet, text, i);
        const int p2 = alphabetIndex(alphabet, text, i + 1);
        const int hi = p2 / 8; // truncates toward zero
        const int r = p2 - hi * 8;
        const int v = (hi * n + p1) & 0xFF;
        decoded += char((v ^ r) & 0xFF);
    }
    const qsizetype zero = decoded.indexOf('\0');
    if (zero >= 0)
        decoded.truncate(zero);
    return decoded;
}

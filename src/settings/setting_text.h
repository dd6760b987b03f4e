#pragma once

#include <QByteArray>

// The two-characters-per-byte text encoding of stored setting texts (the designated winners,
// and passwords written by older versions). Each byte b is written with a random r in 0..5 as
// alphabet[(b^r) % n] followed by alphabet[((b^r) / n) * 8 + r], so the same text encodes
// differently each time and every encoding decodes back to it.

// Capitals, digits, small letters: index 0 is "A", index 61 is "z".
inline constexpr char kSettingTextAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";

// An alphabet must have at least kMinSettingTextAlphabet distinct characters: the second
// character of a byte has index up to (255 / n) * 8 + 7, which must stay below n (47 for n = 48,
// but 55 for n = 40).
inline constexpr int kMinSettingTextAlphabet = 48;

// Code-page bytes in, alphabet characters out (twice as many). Empty in, empty out.
QByteArray EncodeSettingText(const QByteArray& text,
                             const QByteArray& alphabet = kSettingTextAlphabet);

// The inverse. Tolerates any input: an odd last character is paired with nothing, characters
// outside the alphabet give some byte; the result ends at the first zero byte.
QByteArray DecodeSettingText(const QByteArray& text,
                             const QByteArray& alphabet = kSettingTextAlphabet);

// The two characters for one byte with a given r (0..5); EncodeSettingText draws r at random.
QByteArray encodeSettingByte(quint8 byte, int r, const QByteArray& alphabet = kSettingTextAlphabet);

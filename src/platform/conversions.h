#pragma once

#include <QByteArray>

// Conversions between code-page text and numbers, and byte-wise text helpers.
namespace conversions {

// Full-width digits, signs, points and letters map to ASCII first; then the longest leading
// decimal number is parsed (blanks skipped, sign, digits, fraction, exponent). No number: 0.
double textToNumber(const QByteArray& text);
// textToNumber truncated toward zero: how integers are read from settings and edit boxes.
int textToInt(const QByteArray& text);

QByteArray numberToText(int value);    // "%d"
QByteArray numberToText(double value); // "%.13g"
QByteArray boolToText(bool value);     // "真" / "假"

int truncToInt(double value); // toward zero
int floorToInt(double value); // toward minus infinity

// Two numbers are equal when they differ by at most 0.0000001.
bool nearlyEqual(double a, double b);

int textByteLength(const QByteArray& text);

// Removes trailing ASCII spaces and full-width spaces (A1 A1).
QByteArray trimTrailingSpaces(const QByteArray& text);

// Deletes length bytes at the 1-based byte position start (below 1 counts as 1; the range is
// clipped to the text), then inserts replacement there.
QByteArray replaceRange(const QByteArray& text, int start, int length,
                        const QByteArray& replacement);

} // namespace conversions

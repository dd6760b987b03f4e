#include "spreadsheet/text_width.h"

#include <QList>
#include <QStringView>
#include <array>
#include <utility>

namespace {

// The East Asian wide and full-width ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 10> kWide{{
    {0x1100, 0x115F},   // Hangul initial consonants
    {0x2E80, 0x303E},   // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF},   // kana, bopomofo, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0x20000, 0x3FFFD}, // CJK extensions B and later
}};

bool isWide(char32_t c) {
    if ((c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6))
        return true; // full-width forms
    for (const auto& [first, last] : kWide)
        if (c >= first && c <= last)
            return true;
    return false;
}

} // namespace

int displayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : QStringView(text).toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

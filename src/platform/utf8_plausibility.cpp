#include "platform/utf8_plausibility.h"

#include "platform/text_encoding.h"

#include <QString>

namespace utf8_plausibility {
namespace {

// A word longer than this is no name in any script.
constexpr qsizetype kLongestWord = 40;

bool isBasicLetter(char32_t c, QChar::Script script) {
    if (script == QChar::Script_Cyrillic)
        return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451;
    if (script == QChar::Script_Greek)
        return (c >= 0x386 && c <= 0x3CE);
    return true;
}

struct Tally {
    qsizetype plausible = 0;   // non-ASCII letters in words of one script
    qsizetype implausible = 0; // non-ASCII characters anywhere else
};

// One word: a run of letters and marks.
class Word {
  public:
    void add(char32_t c) {
        m_length += 1;
        const bool ascii = c < 0x80;
        m_ascii += ascii ? 1 : 0;
        if (ascii)
            return setScript(QChar::Script_Latin);
        ++m_foreign;
        if (QChar::isMark(c)) {
            m_broken = m_broken || m_length == 1; // a mark needs a letter before it
            return;
        }
        if (QChar::category(c) == QChar::Letter_Modifier)
            m_broken = true;
        const QChar::Script script = QChar::script(c);
        setScript(script);
        m_basic += isBasicLetter(c, script) ? 1 : 0;
        if (QChar::isUpper(c) && m_lastLower)
            m_caseBroken = true;
        m_lastLower = QChar::isLower(c);
    }

    void endInto(Tally& tally) {
        if (m_foreign > 0)
            (plausible() ? tally.plausible : tally.implausible) += m_foreign;
        *this = Word();
    }

  private:
    void setScript(QChar::Script script) {
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            return;
        if (m_script != QChar::Script_Unknown && m_script != script)
            m_broken = true;
        m_script = script;
    }

    bool plausible() const {
        if (m_broken || m_length > kLongestWord)
            return false;
        if (m_script == QChar::Script_Han) // Chinese beside the foreign names
            return true;
        if (m_script == QChar::Script_Latin) // accents inside a mostly plain Latin word
            return m_ascii > 0 && m_ascii >= m_foreign;
        // Another script: a word of several letters, its case as words have it, in the
        // everyday letters of its alphabet.
        return m_length >= 3 && !m_caseBroken && m_basic * 2 > m_foreign;
    }

    QChar::Script m_script = QChar::Script_Unknown;
    qsizetype m_length = 0;
    qsizetype m_ascii = 0;
    qsizetype m_foreign = 0;
    qsizetype m_basic = 0;
    bool m_lastLower = false;
    bool m_caseBroken = false;
    bool m_broken = false;
};

// Spaces and punctuation every script uses, the Chinese ones included.
bool isNeutral(char32_t c) {
    return c == 0xA0 || c == 0xB7 || c == 0xFEFF || (c >= 0x2000 && c <= 0x206F) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

} // namespace

bool isPlausibleOtherScript(const QByteArray& bytes) {
    if (!text_encoding::isValidUtf8(bytes.constData(), bytes.size()))
        return false;
    const QString text = QString::fromUtf8(bytes);
    Tally tally;
    Word word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (QChar::isLetter(c) || QChar::isMark(c)) {
            word.add(c);
            continue;
        }
        word.endInto(tally);
        if (c >= 0x80 && !isNeutral(c))
            ++tally.implausible;
    }
    word.endInto(tally);
    return tally.plausible > 0 && tally.plausible > 2 * tally.implausible;
}

} // namespace utf8_plausibility

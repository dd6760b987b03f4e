/*
 * Splits INI text into lines that keep their own line endings, recognizes section headers and key
 * lines, and finds where a key sits. splitLines and joinLines are inverses, so a caller can locate
 * a key, edit only the affected Line entries and join the list back with every other byte
 * unchanged. locate walks the lines with sectionName and keyValue, compares names through
 * namesEqual, and stops at the first header after the matching section.
 */
#include "config/ini_text.h"

namespace ini {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed: "  a b\t" becomes "a b", and a line of blanks becomes empty.
QByteArray trimBlanks(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

// For "a\r\nb" the result is {"a", "\r\n"}, {"b", ""}. Empty text gives no lines, and text that
// ends in "\n" gives no empty last line.
QList<Line> splitLines(const QByteArray& text) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf('\n', start);
        if (lf < 0) {
            lines.append({text.mid(start), {}});
            break;
        }
        qsizetype contentEnd = lf;
        // A "\r" is split off only when a "\n" follows it, so a lone "\r" stays in the content.
        // The "contentEnd > start" test keeps an empty line from looking back into the previous
        // line's bytes.
        if (contentEnd > start && text[contentEnd - 1] == '\r')
            --contentEnd;
        lines.append(
            {text.mid(start, contentEnd - start), text.mid(contentEnd, lf + 1 - contentEnd)});
        start = lf + 1;
    }
    return lines;
}

QByteArray joinLines(const QList<Line>& lines) {
    QByteArray out;
    for (const Line& line : lines)
        out += line.content + line.ending;
    return out;
}

bool namesEqual(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto c = static_cast<unsigned char>(a[i]);
        // A byte from 0x81 up is taken as a lead byte: it and the byte after it must match exactly
        // and are then skipped together, so a trail byte in the ASCII letter range is never
        // case-folded.
        if (c >= 0x81) {
            // A double-byte character compares exactly, both bytes.
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1]))
                return false;
            ++i;
            continue;
        }
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

bool sectionName(const QByteArray& content, QByteArray* name) {
    QByteArray text = content;
    // The byte order mark can only precede the first line of a file, so it is dropped only at the
    // very start.
    if (text.startsWith(kUtf8Bom))
        text.remove(0, kUtf8Bom.size());
    text = trimBlanks(text);
    // "[ a ] ; note" gives "a", and "[]" gives an empty name, which still counts as a section.
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0)
        return false; // "[name" without "]" is no section: its keys stay where they are
    *name = trimBlanks(text.mid(1, close - 1));
    return true;
}

bool keyValue(const QByteArray& content, QByteArray* key, QByteArray* value) {
    // The first "=" splits the line, so "a = b=c" gives key "a" and value "b=c". "=x" gives an
    // empty key and still succeeds.
    const qsizetype eq = content.indexOf('=');
    if (eq < 0)
        return false;
    const QByteArray trimmedKey = trimBlanks(content.left(eq));
    if (trimmedKey.startsWith(';'))
        return false; // a comment
    *key = trimmedKey;
    *value = trimBlanks(content.mid(eq + 1));
    return true;
}

QByteArray unquoted(const QByteArray& value) {
    // Both ends must carry the same quote mark and the value must be at least two bytes. A single
    // "'" or "\"abc'" stays as it is, and a pair of quotes alone gives an empty value.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

Location locate(const QList<Line>& lines, const QByteArray& section, const QByteArray& key) {
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray name;
        if (sectionName(lines[i].content, &name)) {
            // Any header ends the matched section, even one of the same name, so keys in a later
            // duplicate section are never found.
            if (where.sectionLine >= 0)
                break; // the first section of that name has ended
            if (namesEqual(name, section)) {
                where.sectionLine = i;
                where.lastContentLine = i;
            }
            continue;
        }
        // Lines before the matching header are skipped. When the section is absent, every line is
        // skipped and all three fields stay -1.
        if (where.sectionLine < 0)
            continue;
        // lastContentLine keeps advancing to the section's last non-blank line, which may be a
        // comment or a line after the key. Only the first matching key line is recorded.
        if (!trimBlanks(lines[i].content).isEmpty())
            where.lastContentLine = i;
        QByteArray lineKey;
        QByteArray lineValue;
        if (where.keyLine < 0 && keyValue(lines[i].content, &lineKey, &lineValue) &&
            namesEqual(lineKey, key))
            where.keyLine = i;
    }
    return where;
}

} // namespace ini

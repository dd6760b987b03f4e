/*
 * Compiles a number format code into Sections. parseSections splits the code at semicolons outside
 * quotes, brackets and escapes. parseSection scans each part with readPiece, which consumes one
 * piece at index i, moves i past it and appends tokens, setting the twelve-hour flag, percent
 * count and condition as it goes. The token list then decides the kind: date sections get minutes
 * told from months and their digit places turned into literals; number sections get their commas
 * settled and are checked for the zero-padding form, which must come after settleCommas because
 * notePadding reads its scale and grouping.
 */
#include "spreadsheet/xlsx_format_section.h"

namespace xlsx_number_format {
namespace {

bool isDigitPlace(QChar c) {
    return c == u'0' || c == u'#' || c == u'?';
}

// The run of the same letter at i, lowercase ("yyyy").
QString letterRun(QStringView code, qsizetype i) {
    // The run comes back lowercased, "YYyy" giving "yyyy"; markMinutes later restores uppercase
    // for minutes.
    const QChar c = code[i].toLower();
    qsizetype end = i;
    while (end < code.size() && code[end].toLower() == c)
        ++end;
    return QString(end - i, c);
}

bool startsWithNoCase(QStringView code, qsizetype i, QStringView word) {
    return code.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Merging into a literal just before keeps text split by quotes and escapes, such as "\"A\"-", in
// one token; notePadding relies on this to see at most one literal on each side.
void addLiteral(Section& section, const QString& text) {
    if (!section.tokens.isEmpty() && section.tokens.last().type == Token::Type::Literal)
        section.tokens.last().text += text;
    else
        section.tokens.append({Token::Type::Literal, text});
}

// "[Red]", "[$¥-804]", "[h]", "[>=100]": what the bracket means for the section.
void readBracket(Section& section, QStringView inside) {
    // A currency bracket adds the text between $ and the first dash, taken from inside to keep its
    // case: "$¥-804" adds ¥, "$USD" with no dash adds USD.
    const QString lower = inside.toString().toLower();
    if (lower.startsWith(u'$')) {
        const qsizetype dash = lower.indexOf(u'-');
        addLiteral(section, inside.mid(1, dash < 0 ? -1 : dash - 1).toString());
    } else if (!lower.isEmpty() && (lower.count(lower[0]) == lower.size()) &&
               (lower[0] == u'h' || lower[0] == u'm' || lower[0] == u's')) {
        // Kept lowercase as "[hh]", "[mm]" or "[ss]", which timePart tells apart by their "[h",
        // "[m" or other prefix.
        section.tokens.append({Token::Type::Date, u'[' + lower + u']'});
    } else if (!lower.isEmpty() && QStringView(u"<>=").contains(lower[0])) {
        // A second operator character gives "<=" as 'l', ">=" as 'g' and otherwise 'n', as for
        // "<>"; if the rest does not parse as a number, no condition is set.
        qsizetype at = 1;
        QChar op = lower[0];
        if (at < lower.size() && QStringView(u"<>=").contains(lower[at])) {
            const QChar second = lower[at++];
            op = second == u'=' ? (op == u'<' ? QChar(u'l') : QChar(u'g')) : QChar(u'n');
        }
        bool ok = false;
        const double value = lower.mid(at).toDouble(&ok);
        if (ok)
            section.conditionOp = op, section.conditionValue = value;
    } // colours, locales and the rest change nothing a text can show
}

// A date or time letter at i; false when the character is no such letter.
bool readDateLetter(Section& section, QStringView code, qsizetype& i) {
    // AM/PM is tried before the letters so that its a and m are not read as a weekday or a month;
    // the token is uppercased, "a/p" becoming "A/P", which amPm compares exactly.
    if (startsWithNoCase(code, i, u"am/pm") || startsWithNoCase(code, i, u"a/p")) {
        const qsizetype length = startsWithNoCase(code, i, u"am/pm") ? 5 : 3;
        section.tokens.append({Token::Type::AmPm, code.mid(i, length).toString().toUpper()});
        section.twelveHour = true;
        i += length;
        return true;
    }
    if (code.mid(i).startsWith(u"上午/下午")) {
        section.tokens.append({Token::Type::AmPm, QStringLiteral("上午/下午")});
        section.twelveHour = true;
        i += 5;
        return true;
    }
    const QChar c = code[i].toLower();
    // Only y m d h s a e g start a date part, and a only as "aaa" or longer; a lone a falls
    // through to a literal.
    if (!QStringView(u"ymdhsaeg").contains(c) || (c == u'a' && !startsWithNoCase(code, i, u"aaa")))
        return false;
    // e becomes a four-digit year whatever the run's length; a run of g is consumed and adds no
    // token.
    const QString run = letterRun(code, i);
    i += run.size();
    if (c != u'g') // the era name shows nothing in a Gregorian calendar
        section.tokens.append({Token::Type::Date, c == u'e' ? QStringLiteral("yyyy") : run});
    return true;
}

// Seconds' decimals: ".0", ".00", ".000" right after a seconds part.
bool readSecondsFraction(Section& section, QStringView code, qsizetype& i) {
    // The point must follow a Date token containing s, as in "mm:ss.0"; anywhere else it stays a
    // decimal point.
    if (code[i] != u'.' || i + 1 >= code.size() || code[i + 1] != u'0' ||
        section.tokens.isEmpty() || section.tokens.last().type != Token::Type::Date ||
        !section.tokens.last().text.contains(u's'))
        return false;
    qsizetype end = i + 1;
    // Stops after three zeros, so the token is at most ".000" and secondDecimals stays within
    // 0..3.
    while (end < code.size() && code[end] == u'0' && end - i <= 3)
        ++end;
    section.tokens.append({Token::Type::Date, code.mid(i, end - i).toString()});
    i = end;
    return true;
}

// One character (or escape, quote, bracket) of a section at i; i moves past it.
void readPiece(Section& section, QStringView code, qsizetype& i) {
    const QChar c = code[i];
    // An unclosed quote runs to the end of the code; i then moves past the end, which stops the
    // caller's loop.
    if (c == u'"') {
        const qsizetype close = code.indexOf(u'"', i + 1);
        const qsizetype end = close < 0 ? code.size() : close;
        addLiteral(section, code.mid(i + 1, end - i - 1).toString());
        i = end + 1;
    } else if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < code.size()) {
        // These need a following character; a trailing \, _ or * falls through to the branches
        // below. "_x" leaves one space for the width of x.
        if (c == u'\\')
            addLiteral(section, code[i + 1]);
        else if (c == u'_')
            addLiteral(section, QStringLiteral(" "));
        i += 2; // "*x" repeats x to fill the column: nothing in a text
    } else if (c == u'[') {
        const qsizetype close = code.indexOf(u']', i);
        const qsizetype end = close < 0 ? code.size() : close;
        readBracket(section, code.mid(i + 1, end - i - 1));
        i = end + 1;
    } else if (startsWithNoCase(code, i, u"general")) {
        section.tokens.append({Token::Type::General, {}});
        i += 7;
    } else if ((c == u'E' || c == u'e') && i + 1 < code.size() &&
               (code[i + 1] == u'+' || code[i + 1] == u'-')) {
        // Tested ahead of readDateLetter, so "E+" and "E-" form an exponent while a bare e reads
        // as a year.
        section.tokens.append({Token::Type::Exponent, code[i + 1]});
        i += 2;
    } else if (readSecondsFraction(section, code, i) || readDateLetter(section, code, i)) {
    } else {
        // A comma gets its own token rather than being merged by addLiteral, so settleCommas can
        // find it.
        if (isDigitPlace(c))
            section.tokens.append({Token::Type::Digit, c});
        else if (c == u'.')
            section.tokens.append({Token::Type::Point, c});
        else if (c == u'/')
            section.tokens.append({Token::Type::Slash, c});
        else if (c == u'@')
            section.tokens.append({Token::Type::Text, c});
        else if (c == u',')
            section.tokens.append({Token::Type::Literal, QStringLiteral(",")}); // decided below
        else
            addLiteral(section, c);
        // '%' is both printed as a literal and counted, each one multiplying the value by 100.
        if (c == u'%')
            ++section.percent;
        ++i;
    }
}

bool has(const Section& section, Token::Type type) {
    for (const Token& token : section.tokens)
        if (token.type == type)
            return true;
    return false;
}

// "m" is minutes right after an hour or right before a second, otherwise the month.
void markMinutes(Section& section) {
    // Neighbours are taken among Date tokens only, skipping literals: in "h:mm" the h before makes
    // "MM", in "mm:ss" the ss after does, and in "yyyy-mm-dd" both m runs stay months.
    QList<qsizetype> parts;
    for (qsizetype i = 0; i < section.tokens.size(); ++i)
        if (section.tokens[i].type == Token::Type::Date)
            parts.append(i);
    for (qsizetype k = 0; k < parts.size(); ++k) {
        Token& token = section.tokens[parts[k]];
        if (token.text != u"m" && token.text != u"mm")
            continue;
        const QString before = k > 0 ? section.tokens[parts[k - 1]].text : QString();
        const QString after = k + 1 < parts.size() ? section.tokens[parts[k + 1]].text : QString();
        if (before.contains(u'h') || after.startsWith(u's') || after.startsWith(u"[s"))
            token.text = token.text.toUpper();
    }
}

// Commas of a number section: between digit places they group thousands; after the last
// digit place of the integer part each one divides by 1000. Any other comma is printed.
void settleCommas(Section& section) {
    QList<Token>& tokens = section.tokens;
    const auto isComma = [](const Token& t) {
        return t.type == Token::Type::Literal && t.text == u",";
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Only a comma right after a digit place is settled; any other stays printed.
        if (!isComma(tokens[i]) || i == 0 || tokens[i - 1].type != Token::Type::Digit)
            continue;
        qsizetype end = i;
        while (end < tokens.size() && isComma(tokens[end]))
            ++end;
        // A digit place after the run makes it grouping, as in "#,##0"; otherwise each comma
        // scales by 1000, "0.0,," getting scale 2.
        if (end < tokens.size() && tokens[end].type == Token::Type::Digit) {
            section.grouping = true;
        } else {
            section.scale += int(end - i);
        }
        // The run is removed and i steps back, so the loop next looks at the token that moved into
        // its place.
        tokens.remove(i, end - i);
        --i;
    }
}

// Text, "0" places, text: nothing else.
void notePadding(Section& section) {
    // Matches "000000" (width 6) or "\"A\"0000" (prefix A, width 4); a "#" place, a decimal point,
    // percent, scaling or grouping rules the form out.
    const QList<Token>& tokens = section.tokens;
    qsizetype i = 0;
    QString prefix;
    if (i < tokens.size() && tokens[i].type == Token::Type::Literal)
        prefix = tokens[i++].text;
    int width = 0;
    for (; i < tokens.size() && tokens[i].type == Token::Type::Digit && tokens[i].text == u"0"; ++i)
        ++width;
    QString suffix;
    if (i < tokens.size() && tokens[i].type == Token::Type::Literal)
        suffix = tokens[i++].text;
    if (i != tokens.size() || width == 0 || section.percent > 0 || section.scale > 0 ||
        section.grouping)
        return;
    section.padWidth = width;
    section.padPrefix = prefix;
    section.padSuffix = suffix;
}

Section parseSection(QStringView code) {
    Section section;
    for (qsizetype i = 0; i < code.size();)
        readPiece(section, code, i);
    // Any date or AM/PM part makes a date section; with neither digit places nor General the
    // section is text, such as "@" or "\"-\""; the rest are numbers.
    if (has(section, Token::Type::Date) || has(section, Token::Type::AmPm)) {
        section.kind = Section::Kind::Date;
        markMinutes(section);
        for (Token& token : section.tokens) // in a date a slash or digit is printed as it is
            if (token.type == Token::Type::Slash || token.type == Token::Type::Digit ||
                token.type == Token::Type::Point)
                token.type = Token::Type::Literal;
    } else if (!has(section, Token::Type::Digit) && !has(section, Token::Type::General)) {
        section.kind = Section::Kind::Text;
    } else {
        settleCommas(section);
        notePadding(section);
    }
    return section;
}

} // namespace

bool Section::conditionHolds(double value) const {
    // A null op, meaning no condition, reaches default and holds for every value.
    switch (conditionOp.unicode()) {
    case u'<':
        return value < conditionValue;
    case u'>':
        return value > conditionValue;
    case u'=':
        return value == conditionValue;
    case u'l':
        return value <= conditionValue;
    case u'g':
        return value >= conditionValue;
    case u'n':
        return value != conditionValue;
    default:
        return true;
    }
}

QList<Section> parseSections(QStringView code) {
    QList<Section> sections;
    bool quoted = false;
    bool bracket = false;
    qsizetype start = 0;
    // i runs up to code.size(), where c is taken as ';', so the last section is appended too; an
    // empty code gives one empty section and a trailing ';' an empty last one.
    for (qsizetype i = 0; i <= code.size(); ++i) {
        const QChar c = i < code.size() ? code[i] : QChar(u';');
        // A backslash outside quotes and brackets skips the character after it, so an escaped ';'
        // or '"' neither splits nor quotes.
        if (c == u'\\' && !quoted && !bracket) {
            ++i;
            continue;
        }
        quoted = c == u'"' ? !quoted : quoted;
        // Brackets are tracked only outside quotes, so a '[' inside quoted text does not hide a
        // later ';'.
        bracket = quoted ? bracket : c == u'[' ? true : c == u']' ? false : bracket;
        if (c == u';' && !quoted && !bracket) {
            sections.append(parseSection(code.mid(start, i - start)));
            start = i + 1;
        }
    }
    return sections;
}

} // namespace xlsx_number_format

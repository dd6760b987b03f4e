/*
 * Turns a cell's stored number text into what a spreadsheet shows under its style's number format.
 * styleFormats reads the styles XML and builds one NumberFormat per cell style: custom codes go
 * through fromCode, and numbered ids go through builtIn, which maps them to codes or to the ISO
 * date forms. A compiled format holds its parsed sections in a shared_ptr. format picks a section
 * by sign, zero or condition, then shows the value as a date, as text around the number, as a
 * zero-padded whole number, or through renderFraction or renderNumber. decimalDigits rounds a
 * magnitude to fixed decimals within 15 significant digits.
 */
#include "spreadsheet/xlsx_number_format.h"

#include "spreadsheet/xlsx_format_section.h"
#include "spreadsheet/xlsx_number_render.h"
#include "spreadsheet/xlsx_values.h"

#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>

namespace xlsx_number_format {
namespace {

using Type = Token::Type;

// The built-in formats a workbook names by number only, as a Chinese-locale spreadsheet
// shows them (ids without a fixed meaning show as General).
QString builtInCode(int id) {
    static const QHash<int, const char*> codes{
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {5, "\"¥\"#,##0;\"¥\"-#,##0"},
        {6, "\"¥\"#,##0;[Red]\"¥\"-#,##0"},
        {7, "\"¥\"#,##0.00;\"¥\"-#,##0.00"},
        {8, "\"¥\"#,##0.00;[Red]\"¥\"-#,##0.00"},
        {9, "0%"},
        {10, "0.00%"},
        {11, "0.00E+00"},
        {12, "# ?/?"},
        {13, "# ?"
             "?/?"
             "?"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {27, "yyyy\"年\"m\"月\""},
        {28, "m\"月\"d\"日\""},
        {29, "m\"月\"d\"日\""},
        {30, "m-d-yy"},
        {31, "yyyy\"年\"m\"月\"d\"日\""},
        {32, "h\"时\"mm\"分\""},
        {33, "h\"时\"mm\"分\"ss\"秒\""},
        {34, "上午/下午h\"时\"mm\"分\""},
        {35, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
        {36, "yyyy\"年\"m\"月\""},
        {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"},
        {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"},
        {41, "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"},
        {42, "_(\"¥\"* #,##0_);_(\"¥\"* \\(#,##0\\);_(\"¥\"* \"-\"_);_(@_)"},
        {43, "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"?\?_);_(@_)"},
        {44, "_(\"¥\"* #,##0.00_);_(\"¥\"* \\(#,##0.00\\);_(\"¥\"* \"-\"?\?_);_(@_)"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
        {47, "mm:ss.0"},
        {48, "##0.0E+0"},
        {49, "@"},
    };
    return QString::fromUtf8(codes.value(id, "General"));
}

bool holds(const Section& section, Type type) {
    for (const Token& token : section.tokens)
        if (token.type == type)
            return true;
    return false;
}

// A slash counts as a fraction bar only with a digit place before it and some token after it.
bool isFraction(const Section& section) {
    for (qsizetype i = 1; i + 1 < section.tokens.size(); ++i)
        if (section.tokens[i].type == Type::Slash && section.tokens[i - 1].type == Type::Digit)
            return true;
    return false;
}

// The literals of a section with the text (or nothing) where "@" stands.
QString literalsWith(const Section& section, const QString& text) {
    // Tokens other than "@" and literals add nothing.
    QString shown;
    for (const Token& token : section.tokens)
        shown += token.type == Type::Text      ? text
                 : token.type == Type::Literal ? token.text
                                               : QString();
    return shown;
}

struct Choice {
    const Section* section = nullptr;
    bool minus = false; // the section shows no sign of its own: print "-"
};

// Positive; negative; zero; text. A condition ("[>=100]") picks its section instead.
Choice chooseSection(const std::vector<Section>& sections, double value) {
    // Up to three sections act on numbers. A text-kind section counts when it is first or has no
    // "@": in "0;@" only the first is kept, while "_(* \"-\"_)" in the built-in accounting codes
    // stays the zero section.
    const Section* numeric[3] = {};
    size_t count = 0;
    for (const Section& section : sections)
        if (count < 3 &&
            (section.kind != Section::Kind::Text || count == 0 || !holds(section, Type::Text)))
            numeric[count++] = &section;
    if (count == 0)
        return {};
    // With a condition on the first section, the first whose condition holds is taken, and the
    // last collected one takes the rest: "[>=100]0;0" gives 150 to the first and 50 to the second.
    // A "-" is added for a negative only in the first section or another conditional one.
    if (numeric[0]->hasCondition()) {
        for (size_t i = 0; i < count; ++i)
            if (numeric[i]->conditionHolds(value) || i + 1 == count)
                return {numeric[i], value < 0 && (i == 0 || numeric[i]->hasCondition())};
    }
    // Without conditions a negative takes the second section, which prints its own sign or
    // brackets ("0;(0)" shows -5 as "(5)"), zero takes the third, and the rest take the first with
    // "-" added for a negative.
    if (value < 0 && count >= 2)
        return {numeric[1], false};
    if (value == 0 && count >= 3)
        return {numeric[2], false};
    return {numeric[0], value < 0};
}

// A whole number in a zero-padding section, without the general renderer's work.
QString padded(const Section& section, const QString& sign, double magnitude) {
    // format calls this only for whole magnitudes below 1e15, so the qint64 holds the value
    // exactly: "000000" shows 1115 as 001115.
    QString digits = QString::number(qint64(magnitude));
    if (digits.size() < section.padWidth)
        digits.prepend(QString(section.padWidth - digits.size(), u'0'));
    return sign + section.padPrefix + digits + section.padSuffix;
}

} // namespace

Digits decimalDigits(double magnitude, int decimals) {
    Digits result;
    // Zero, negatives, NaN and infinities give an empty integer part and only zeros after the
    // point.
    if (!(magnitude > 0) || !std::isfinite(magnitude)) {
        result.fraction = QString(decimals, u'0');
        return result;
    }
    char buffer[40];
    // %.14e keeps 15 significant digits: the lead digit at index 0, 14 more from index 2, and the
    // exponent's sign at index 17, so pointAt is the exponent plus one.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude); // d.dddddddddddddde+XX
    QString digits = QChar(u'0' + (buffer[0] - '0'));
    digits += QLatin1StringView(buffer + 2, 14);
    int pointAt = std::atoi(buffer + 17) + 1; // digits before the decimal point
    const int keep = pointAt + decimals;
    // keep is how many leading digits survive; below 0, or at 0 with a first digit under 5, the
    // value rounds to zero.
    if (keep < 0 || (keep == 0 && digits[0] < u'5')) {
        result.fraction = QString(decimals, u'0');
        return result;
    }
    // Trace 1234.5678 with 2 decimals: digits 123456780000000, pointAt 4, keep 6; digits[6] is 7,
    // so 123456 becomes 123457, giving 1234 and 57. For 9.996 the carry turns every nine to zero
    // and prepends a 1, pointAt grows to 2 and the result is 10 and 00.
    if (keep < digits.size()) {
        const bool up = digits[keep] >= u'5';
        digits.truncate(keep);
        qsizetype i = digits.size() - 1;
        for (; up && i >= 0 && digits[i] == u'9'; --i)
            digits[i] = u'0';
        if (up && i >= 0)
            digits[i] = QChar(digits[i].unicode() + 1);
        else if (up)
            digits.prepend(u'1'), ++pointAt;
    }
    // 0.005 with 2 decimals arrives here as digits "1" with pointAt -1; one zero is prepended,
    // giving integer "" and fraction "01".
    if (pointAt <= 0) {
        digits.prepend(QString(-pointAt, u'0'));
        pointAt = 0;
    }
    // Magnitudes past 15 digits get zeros for the digits %.14e dropped, so 1e20 gives 21 integer
    // digits.
    if (digits.size() < pointAt + decimals)
        digits += QString(pointAt + decimals - digits.size(), u'0');
    result.integer = digits.left(pointAt);
    result.fraction = digits.mid(pointAt, decimals);
    return result;
}

NumberFormat::NumberFormat() = default;

NumberFormat NumberFormat::fromCode(QStringView code) {
    NumberFormat format;
    const QList<Section> sections = parseSections(code);
    // A code that is only General keeps the default format, so isGeneral stays true.
    const bool general = sections.size() == 1 && sections[0].tokens.size() == 1 &&
                         sections[0].tokens[0].type == Type::General;
    if (sections.isEmpty() || general)
        return format;
    format.m_sections =
        std::make_shared<const std::vector<Section>>(sections.cbegin(), sections.cend());
    // A text cell uses the fourth section, or the first when there are fewer. It changes the text
    // only when that section has "@" and nonempty literals: "@\"元\"" does, a plain "@" does not.
    const Section& text = sections.size() >= 4 ? sections[3] : sections[0];
    format.m_changesText = text.kind == Section::Kind::Text && holds(text, Type::Text) &&
                           literalsWith(text, {}) != QString();
    return format;
}

NumberFormat NumberFormat::builtIn(int id) {
    // These two keep no sections; format hands them to xlsx_values::serialText as a date or a date
    // with time.
    if (id == 14 || id == 22) {
        NumberFormat format;
        format.m_isoDate = id;
        return format;
    }
    return fromCode(builtInCode(id));
}

QString NumberFormat::format(QStringView stored, bool date1904) const {
    if (m_isoDate)
        return xlsx_values::serialText(stored,
                                       m_isoDate == 14 ? xlsx_values::NumberKind::Date
                                                       : xlsx_values::NumberKind::DateTime,
                                       date1904);
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // Text that is no finite number, or a General format, shows as typed.
    if (!m_sections || !ok || !std::isfinite(value))
        return xlsx_values::numberText(stored);
    const Choice choice = chooseSection(*m_sections, value);
    if (!choice.section)
        return xlsx_values::numberText(stored);
    const Section& section = *choice.section;
    const QString sign = choice.minus ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    switch (section.kind) {
    case Section::Kind::Date: {
        // The date section gets the signed value, so a negative serial shows as the plain number.
        const QString date = formatDate(section, value, date1904);
        return date.isEmpty() ? xlsx_values::numberText(stored) : date;
    }
    case Section::Kind::Text:
        // A number that falls to a text section shows as typed in place of "@".
        return literalsWith(section, xlsx_values::numberText(stored));
    case Section::Kind::Number:
        break;
    }
    // Only whole magnitudes under 1e15 take the zero-padding path; other values in such a section
    // go through renderNumber.
    if (section.padWidth > 0 && magnitude < 1e15 && magnitude == std::floor(magnitude))
        return padded(section, sign, magnitude);
    if (isFraction(section))
        return sign + renderFraction(section, magnitude);
    // A General token inside a number section is given the magnitude written to 17 significant
    // digits, as numberText shows it.
    const QString general = holds(section, Type::General)
                                ? xlsx_values::numberText(QString::number(magnitude, 'g', 17))
                                : QString();
    return sign + renderNumber(section, magnitude, general);
}

QString NumberFormat::formatText(QStringView text) const {
    if (!m_changesText)
        return text.toString();
    const Section& section = m_sections->size() >= 4 ? (*m_sections)[3] : (*m_sections)[0];
    return literalsWith(section, text.toString());
}

std::vector<NumberFormat> styleFormats(const QByteArray& stylesXml) {
    QHash<int, NumberFormat> byId;
    std::vector<NumberFormat> formats;
    QXmlStreamReader reader(stylesXml);
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        // The end of cellXfs closes the style list, so an xf in any other list, such as
        // cellStyleXfs, is not read.
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs")
            inCellStyles = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        // A missing numFmtId reads as 0, which builtIn shows as General.
        const int id = a.value(QLatin1String("numFmtId")).toInt();
        if (reader.name() == u"numFmt") {
            // An xf reached before the numFmt of its id gets the built-in format instead, cached
            // under that id.
            byId.insert(id, NumberFormat::fromCode(a.value(QLatin1String("formatCode"))));
        } else if (reader.name() == u"cellXfs") {
            inCellStyles = true;
        } else if (inCellStyles && reader.name() == u"xf") {
            if (!byId.contains(id))
                byId.insert(id, NumberFormat::builtIn(id));
            // formats follows the order of the xf entries in cellXfs, the index a cell's s
            // attribute uses; entries with the same id share one compiled format.
            formats.push_back(byId.value(id));
        }
    }
    return formats;
}

} // namespace xlsx_number_format

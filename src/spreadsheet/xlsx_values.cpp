#include "spreadsheet/xlsx_values.h"

#include "spreadsheet/xlsx_number_format.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>
#include <cmath>

namespace xlsx_values {
namespace {

bool isPlainInteger(QStringView text) {
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The format code without its literal parts: quoted text, escaped characters, [colour] and
// [$-locale] sections.
QString withoutLiterals(QStringView code) {
    QString kept;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i; // the next character is shown as it is (or is padding)
        else if (c == u'[')
            bracket = true;
        else if (c == u']')
            bracket = false;
        else if (!bracket)
            kept += c.toLower();
    }
    return kept;
}

QString timeOfDay(qint64 seconds) {
    const QTime time = QTime(0, 0).addSecs(int(seconds % 86400));
    return time.toString(time.second() == 0 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

} // namespace

QString numberText(QStringView stored) {
    if (isPlainInteger(stored))
        return stored.toString();
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return stored.toString();
    // A spreadsheet keeps 15 significant digits: a longer whole number (an ID card number
    // typed as a number) reads as those digits and zeros.
    if (std::fabs(value) >= 1e15)
        return (value < 0 ? QStringLiteral("-") : QString()) +
               xlsx_number_format::decimalDigits(std::fabs(value), 0).integer;
    // 15 significant digits, as a spreadsheet shows a number; written out in full.
    QString text = QLocale::c().toString(value, 'g', 15);
    if (text.contains(u'e')) {
        const int decimals = std::max(0, 14 - int(std::floor(std::log10(std::fabs(value)))));
        text = QLocale::c().toString(value, 'f', std::min(decimals, 30));
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    return text;
}

QString serialText(QStringView stored, NumberKind kind, bool date1904) {
    bool ok = false;
    const double serial = stored.toDouble(&ok);
    if (!ok || kind == NumberKind::Number || !std::isfinite(serial) || serial < 0 ||
        serial > 2958466)
        return numberText(stored);
    const qint64 totalSeconds = qint64(std::llround(serial * 86400.0));
    const qint64 days = totalSeconds / 86400;
    // The 1900 system counts a 29 February 1900 that never was (serial 60): serials before
    // it are one day further on.
    const QDate base = date1904    ? QDate(1904, 1, 1)
                       : days < 61 ? QDate(1899, 12, 31)
                                   : QDate(1899, 12, 30);
    const QString date = base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    if (kind == NumberKind::Time)
        return timeOfDay(totalSeconds);
    if (kind == NumberKind::DateTime && totalSeconds % 86400 != 0)
        return date + u' ' + timeOfDay(totalSeconds);
    return date;
}

NumberKind kindOfFormatCode(QStringView code) {
    const QString letters = withoutLiterals(code);
    if (letters.contains(QStringLiteral("general")))
        return NumberKind::Number;
    const bool date = letters.contains(u'y') || letters.contains(u'd') || letters.contains(u'e');
    const bool time = letters.contains(u'h') || letters.contains(u's');
    if (date && time)
        return NumberKind::DateTime;
    return date ? NumberKind::Date : time ? NumberKind::Time : NumberKind::Number;
}

NumberKind kindOfBuiltInFormat(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return NumberKind::Date;
    if (id == 22)
        return NumberKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Number;
}

std::vector<NumberKind> styleKinds(const QByteArray& stylesXml) {
    QHash<int, NumberKind> custom;
    std::vector<NumberKind> kinds;
    QXmlStreamReader reader(stylesXml);
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs")
            inCellStyles = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"numFmt") {
            custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                          kindOfFormatCode(a.value(QLatin1String("formatCode"))));
        } else if (reader.name() == u"cellXfs") {
            inCellStyles = true;
        } else if (inCellStyles && reader.name() == u"xf") {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            kinds.push_back(custom.contains(id) ? custom.value(id) : kindOfBuiltInFormat(id));
        }
    }
    return kinds;
}

} // namespace xlsx_values

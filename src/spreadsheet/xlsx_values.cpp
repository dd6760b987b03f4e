#include "spreadsheet/xlsx_values.h"

#include "spreadsheet/xlsx_number_format.h"

#include <QDateTime>
#include <QLocale>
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

} // namespace xlsx_values

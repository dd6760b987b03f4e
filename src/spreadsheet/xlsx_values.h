#pragma once

#include <QString>
#include <QStringView>

// How a stored cell value reads as the text a person typed or sees: numbers without a
// scientific exponent (a phone number stays 13800000001), dates as dates.
namespace xlsx_values {

enum class NumberKind { Number, Date, Time, DateTime };

// A number as stored ("13800000001", "1.3800000001E10", "0.30000000000000004") as it reads:
// at most 15 significant digits, no exponent, no trailing zeros.
QString numberText(QStringView stored);

// A serial day number (days since 1899-12-30, or since 1904-01-01 in the 1904 system) as
// "yyyy-MM-dd", "HH:mm[:ss]" or "yyyy-MM-dd HH:mm[:ss]". Not a number: returned as stored.
QString serialText(QStringView stored, NumberKind kind, bool date1904);

} // namespace xlsx_values

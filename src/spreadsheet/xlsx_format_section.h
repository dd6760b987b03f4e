#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One section of a number format code ("#,##0.00;[Red]-#,##0.00" has two) as tokens: what a
// spreadsheet prints for it, in order. Shared by the number and the date renderers.
namespace xlsx_number_format {

struct Token {
    enum class Type {
        Literal,  // text printed as it stands
        Digit,    // a digit place: "0" (always), "#" (when needed), "?" (a space otherwise)
        Point,    // the decimal point
        Exponent, // "E+" or "E-": text is "+" or "-"
        Slash,    // the bar of a fraction
        Text,     // "@": the cell's text
        General,  // "General" inside a section
        Date,     // a date or time part: "yyyy", "m", "M"/"MM" (minutes), "[h]", ".00", ...
        AmPm,     // "AM/PM", "A/P" or "上午/下午"
    };
    Type type;
    QString text;
};

struct Section {
    enum class Kind { Number, Date, Text };
    Kind kind = Kind::Number;
    QList<Token> tokens;
    int percent = 0;       // each "%" multiplies by 100
    int scale = 0;         // each comma after the last digit place divides by 1000
    bool grouping = false; // a comma between digit places: thousands separators
    bool twelveHour = false;
    // "[>=100]": the section is for the numbers the condition holds for.
    QChar conditionOp; // '<', '>', '=', 'l' (<=), 'g' (>=), 'n' (<>); null: none
    double conditionValue = 0;
    // The common staff-number form, text around a run of "0" places ("000000", "A0000"): a
    // whole number is padded to this width directly. 0: not this form.
    int padWidth = 0;
    QString padPrefix;
    QString padSuffix;

    bool hasCondition() const { return !conditionOp.isNull(); }
    bool conditionHolds(double value) const;
};

// The sections of a code, split at the semicolons outside quotes and brackets.
QList<Section> parseSections(QStringView code);

// The serial day number (days since 1899-12-30; 1904-01-01 in the 1904 system) as the date
// section shows it; empty when the serial is no date a spreadsheet can show.
QString formatDate(const Section& section, double serial, bool date1904);

} // namespace xlsx_number_format

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

// A cell's number format, applied to a stored number the way a spreadsheet shows it: zero
// padding ("000000" shows 1115 as 001115), thousands separators, fixed decimals, percent,
// scientific notation, fractions, dates and times, literal text, and the text section "@".
// A code is compiled once per style; applying it is a walk over a few tokens.
namespace xlsx_number_format {

struct Section;

class NumberFormat {
  public:
    // General: a number as typed (xlsx_values::numberText).
    NumberFormat();
    static NumberFormat fromCode(QStringView code);
    // Formats 0-49 as a spreadsheet in a Chinese locale shows them. The short date (14) and
    // date with time (22), which each locale shows its own way, read as yyyy-MM-dd [HH:mm].
    static NumberFormat builtIn(int id);

    bool isGeneral() const { return !m_sections && m_isoDate == 0; }
    // Whether a text cell shows otherwise than as stored (a text section with literals).
    bool changesText() const { return m_changesText; }

    // stored: the number as the sheet's XML holds it ("1115", "1.5E-3").
    QString format(QStringView stored, bool date1904) const;
    QString formatText(QStringView text) const;

  private:
    std::shared_ptr<const std::vector<Section>> m_sections; // shared: many styles, one code
    bool m_changesText = false;
    int m_isoDate = 0; // 14 or 22: the locale's own date forms, read as ISO dates
};

// The styles part: the number format of each cell style (the "s" index of a cell).
std::vector<NumberFormat> styleFormats(const QByteArray& stylesXml);

// A number's decimal digits as a spreadsheet keeps them, at most 15 significant: the integer
// part (no leading zeros, "" for 0; zeros stand for the digits beyond the 15th) and exactly
// `decimals` digits after the point, rounded half away from zero.
struct Digits {
    QString integer;
    QString fraction;
};
Digits decimalDigits(double magnitude, int decimals);

} // namespace xlsx_number_format

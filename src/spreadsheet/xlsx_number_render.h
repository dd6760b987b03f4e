#pragma once

#include "spreadsheet/xlsx_format_section.h"

#include <QString>

// How a number section prints a number without its sign: digit places filled, thousands
// grouped, decimals rounded, percent and scaling applied, scientific notation and fractions.
namespace xlsx_number_format {

// general: the number as "General" shows it, for a section that holds that word.
QString renderNumber(const Section& section, double magnitude, const QString& general);
// A section with a fraction bar between digit places ("# ?/?").
QString renderFraction(const Section& section, double magnitude);

} // namespace xlsx_number_format

#pragma once

#include <QByteArray>

// Whether valid UTF-8 without a byte-order mark is real text in a script other than Chinese
// (the Latin letters of foreign guests' names, Uyghur, Russian) rather than code-page (GBK)
// bytes that happen to be valid UTF-8. Both readings are judged by what they give: real
// UTF-8 gives words of one script — accented letters inside Latin words ("José", "Ødegård"),
// Arabic-script or Cyrillic words of several letters — while GBK names read as UTF-8 give
// letters of mixed scripts, modifier letters and signs, and stray accented letters with no
// Latin word around them. (The same bytes read as GBK glue Han characters into Latin words,
// "Jos茅", which no list does.)
namespace utf8_plausibility {

// False for pure ASCII and for bytes that are no valid UTF-8.
bool isPlausibleOtherScript(const QByteArray& bytes);

} // namespace utf8_plausibility

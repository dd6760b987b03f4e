#pragma once

#include <QString>
#include <QStringView>

// A cell as a participant entry holds it: one line, trimmed, every run of blanks (spaces,
// tabs, line breaks, no-break and ideographic spaces, control characters) one space, and the
// invisible characters text picks up when pasted from a chat or a web page (zero-width
// spaces, joiners, direction marks, soft hyphens) removed.
namespace entry_text {

// Appends the cleaned cell to line. Each invisible character removed is appended to removed
// when it is given.
void appendClean(QString& line, QStringView cell, QString* removed = nullptr);

bool isInvisible(char16_t c);
// "U+200B 零宽空格"
QString describeInvisible(QChar c);

} // namespace entry_text

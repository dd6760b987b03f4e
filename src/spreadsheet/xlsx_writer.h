#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows of text as an Excel workbook (libxlsxwriter) of one sheet: the first row is the header,
// in bold and frozen; each column is as wide as its widest text; the cells of the number
// column (below the header) are numbers and every other cell is text, so that a telephone
// number stays as typed instead of becoming 1.38E+10.
namespace xlsx_writer {

struct Sheet {
    QString name;
    QList<QStringList> rows; // the header first
    int numberColumn = -1;   // none when negative
};

// Writes the file at path directly; on failure returns false with the reason in error (the
// caller writes to a temporary name and renames).
bool write(const Sheet& sheet, const QString& path, QString* error);

} // namespace xlsx_writer

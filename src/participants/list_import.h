#pragma once

#include "spreadsheet/cell_table.h"
#include "spreadsheet/read_control.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns the rows of a sheet into participant-list entries: the chosen columns of each row,
// each cell cleaned (entry_text: trimmed, blanks collapsed, invisible characters removed),
// the cells that are not empty joined with one space in the chosen order. A row whose chosen
// cells are all empty gives no entry. The rows above the titles row give none either. Equal entries
// are found and listed; they stay (the draw keeps duplicates as separate entries) unless only the
// first of each is wanted.
namespace list_import {

struct Choice {
    QList<int> columns;  // 0-based, in the order they are joined; empty: the first column
    bool header = false; // a row names the columns; it and the rows above give no entry
    bool keepFirstOnly = false;
    int titlesRow = -1;      // 0-based row of the column titles; -1: found (titles_row::find)
    bool skipHidden = false; // hidden rows (by hand or by a filter) give no entry

    QList<int> effectiveColumns() const { return columns.isEmpty() ? QList<int>{0} : columns; }
};

struct Duplicate {
    QString entry;
    int count = 0;   // how often the entry occurs
    QList<int> rows; // the sheet's row numbers (1-based) of the first few occurrences
};

struct OddCharacter {
    QString character;
    int row = 0; // the first sheet row (1-based) it occurs in
};

struct Outcome {
    qint64 rowsRead = 0;         // rows after the header
    qint64 emptyRows = 0;        // rows that gave no entry
    qint64 entries = 0;          // entries written
    qint64 duplicateEntries = 0; // entries equal to an earlier one (dropped when keepFirstOnly)
    QList<Duplicate> duplicates; // the first duplicated entries, in the order met
    qint64 duplicateGroups = 0;  // how many different entries occur more than once
    // Characters the code page (GBK) cannot hold: written as four-byte GB18030 codes, which
    // older programs show wrongly; U+FFFD stands for bytes that could not be decoded.
    QList<OddCharacter> oddCharacters;
    // Invisible characters removed from entries (zero-width spaces and the like).
    QList<OddCharacter> removedCharacters;
    int titlesRow = 0;          // 1-based; 0: no titles row
    QList<int> rowsAbove;       // the rows above the titles row that hold text (1-based)
    QStringList rowsAboveTexts; // the first text of each of them
    QList<int> hiddenRows;      // hidden rows among those read (1-based)
    qint64 filteredRows = 0;    // of them, hidden by a filter
    bool hiddenSkipped = false; // they gave no entries
    // Cells of the chosen columns whose formula has no stored result (read as empty).
    QList<SheetNotes::Place> formulasWithoutResult;
    // Chosen columns (0-based) with numbers of more than 15 digits (ID card numbers typed as
    // numbers keep only 15).
    QList<int> longNumberColumns;
    QStringList columnTitles; // of the chosen columns, in order
    QByteArray listBytes;     // the participant list: code page, CR LF after each entry
    QByteArray columnsRecord; // the imported-columns record for the same entries
    bool cancelled = false;
};

inline constexpr int kListedDuplicates = 20;
inline constexpr int kListedOddCharacters = 500;

// The 0-based row that names the columns under the choice; -1 when there is none.
int headerRow(const CellTable& table, const Choice& choice);
// The titles of the chosen columns: the header row's texts, or "列<n>" (n from 1) for a
// column without one and for every column when there is no header row.
QStringList columnTitles(const CellTable& table, const Choice& choice);
// The first entries the choice gives, for the preview (no duplicate removal).
QStringList previewEntries(const CellTable& table, const Choice& choice, int maxEntries);
// The whole list.
Outcome build(const CellTable& table, const Choice& choice, const ReadControl& control = {});

// "列3" for the 0-based column 2.
QString columnName(int column);

} // namespace list_import

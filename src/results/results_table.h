#pragma once

#include "participants/imported_columns.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The results as a table for HR: one row per winner with the level, the winner's number
// within the level, the entry (split back into the spreadsheet columns an import joined it
// from, when that record holds it) and a status that marks a forfeit. Texts are code-page
// bytes, as in the results log.
namespace results_table {

struct Row {
    QByteArray level; // empty for a row that is no winner of a known level
    // The place within the level: 1, 2, 3 … in draw order; a winner drawn after a forfeit
    // takes the forfeited place's number. 0 for none.
    int number = 0;
    QList<QByteArray> entry; // one value per entry column
    bool forfeited = false;
    // A forfeit that names no winner of the log: a row of its own under the level of the
    // winner drawn last before it (the level the operator had chosen), marked as such.
    bool unmatchedForfeit = false;
};

struct Table {
    QList<QByteArray> entryTitles;
    QList<Row> rows;

    // "奖项", "序号", the entry's column titles, "状态".
    QList<QByteArray> header() const;
    // The texts of a row in the header's order (the number as digits, empty for 0).
    QList<QByteArray> cells(const Row& row) const;
    // The header and then every row, as Unicode text, for a spreadsheet file.
    QList<QStringList> texts() const;
};

// Where the winner's number stands in header() and cells().
inline constexpr int kNumberColumn = 1;

QByteArray forfeitStatus();          // "放弃领奖"
QByteArray unmatchedForfeitStatus(); // "放弃领奖（未找到此中奖人）"

// The table of a results log. A forfeit line marks the latest winner not yet marked whose
// entry is the forfeiting name, or has it as one of its columns or blank-separated words; a
// forfeit that matches no winner is a row of its own with the name as its entry, the level
// of the winner before it and a status that says no winner was found. A line of
// neither form (edited by hand) is kept as a row with the line as its entry. columns is the
// import's record of the list, or null: it splits the entries only when it holds at least
// one winner's entry.
Table build(const QByteArray& resultsText, const imported_columns::Table* columns);

} // namespace results_table

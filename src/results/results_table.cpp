#include "results/results_table.h"

#include "draw/results_log.h"
#include "platform/text_codec.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace results_table {
namespace {

using Kind = ResultsLog::Line::Kind;

QList<QByteArray> padded(QList<QByteArray> values, qsizetype size) {
    while (values.size() < size)
        values.append(QByteArray());
    return values;
}

// The import's lookup, when it holds at least one winner's entry.
std::optional<imported_columns::Lookup> usableLookup(const QList<ResultsLog::Line>& lines,
                                                     const imported_columns::Table* columns) {
    if (!columns)
        return std::nullopt;
    imported_columns::Lookup lookup(*columns);
    for (const ResultsLog::Line& line : lines)
        if (line.kind == Kind::Winner && lookup.columnsOf(line.entry))
            return lookup;
    return std::nullopt;
}

QList<QByteArray> titlesOf(const std::optional<imported_columns::Lookup>& lookup) {
    if (!lookup)
        return {codec::cp("中奖人")};
    QList<QByteArray> titles = lookup->header();
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles[i].trimmed().isEmpty())
            titles[i] = codec::cp("列") + QByteArray::number(i + 1);
    return titles;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Whether the text holds the words between blanks. Blanks are single bytes that never occur
// inside a double-byte character, so a match between them starts and ends on whole characters.
bool holdsWords(const QByteArray& text, const QByteArray& words) {
    for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1)) {
        const qsizetype end = at + words.size();
        if ((at == 0 || isBlank(text[at - 1])) && (end == text.size() || isBlank(text[end])))
            return true;
    }
    return false;
}

bool isPartOf(const Row& row, const QByteArray& name) {
    for (const QByteArray& column : row.entry)
        if (column.trimmed() == name || holdsWords(column, name))
            return true;
    return false;
}

// The latest winner not yet marked whose whole entry is the name; failing that, the latest
// with the name as a part.
Row* forfeitedWinner(QList<Row>& rows, const QList<QByteArray>& entries, const QByteArray& name) {
    if (name.isEmpty())
        return nullptr;
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (rows[i].number > 0 && !rows[i].forfeited && entries[i].trimmed() == name)
            return &rows[i];
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (rows[i].number > 0 && !rows[i].forfeited && isPartOf(rows[i], name))
            return &rows[i];
    return nullptr;
}

// The places of each level: a winner drawn after a forfeit takes the forfeited place's number
// (the lowest one freed), so a level of 45 places never numbers a 46th winner.
class PlaceNumbers {
  public:
    int take(const QByteArray& level) {
        QList<int>& freed = m_freed[level];
        if (freed.isEmpty())
            return ++m_used[level];
        const auto lowest = std::min_element(freed.begin(), freed.end());
        const int number = *lowest;
        freed.erase(lowest);
        return number;
    }
    void free(const QByteArray& level, int number) {
        if (number > 0)
            m_freed[level].append(number);
    }

  private:
    QHash<QByteArray, int> m_used;
    QHash<QByteArray, QList<int>> m_freed;
};

} // namespace

QByteArray forfeitStatus() {
    static const QByteArray status = codec::cp("放弃领奖");
    return status;
}

QByteArray unmatchedForfeitStatus() {
    static const QByteArray status = codec::cp("放弃领奖（未找到此中奖人）");
    return status;
}

QList<QByteArray> Table::header() const {
    return QList<QByteArray>{codec::cp("奖项"), codec::cp("序号")} + entryTitles +
           QList<QByteArray>{codec::cp("状态")};
}

QList<QByteArray> Table::cells(const Row& row) const {
    const QByteArray number = row.number > 0 ? QByteArray::number(row.number) : QByteArray();
    return QList<QByteArray>{row.level, number} + padded(row.entry, entryTitles.size()) +
           QList<QByteArray>{row.unmatchedForfeit ? unmatchedForfeitStatus()
                             : row.forfeited      ? forfeitStatus()
                                                  : QByteArray()};
}

QList<QStringList> Table::texts() const {
    QList<QStringList> texts;
    texts.reserve(rows.size() + 1);
    texts << codec::toUnicodeEach(header());
    for (const Row& row : rows)
        texts << codec::toUnicodeEach(cells(row));
    return texts;
}

Table build(const QByteArray& resultsText, const imported_columns::Table* columns) {
    const QList<ResultsLog::Line> lines = ResultsLog::readLines(resultsText);
    const std::optional<imported_columns::Lookup> lookup = usableLookup(lines, columns);
    Table table;
    table.entryTitles = titlesOf(lookup);
    QList<QByteArray> entries; // each row's entry as one text, for the forfeit match
    PlaceNumbers places;
    QByteArray lastLevel; // of the winner drawn last
    for (const ResultsLog::Line& line : lines) {
        if (line.kind == Kind::Forfeit) {
            if (Row* winner = forfeitedWinner(table.rows, entries, line.entry.trimmed())) {
                winner->forfeited = true;
                places.free(winner->level, winner->number);
                continue;
            }
        }
        Row row;
        row.entry = {line.entry};
        row.forfeited = line.kind == Kind::Forfeit;
        row.unmatchedForfeit = row.forfeited;
        if (row.unmatchedForfeit)
            row.level = lastLevel;
        if (line.kind == Kind::Winner) {
            row.level = lastLevel = line.level;
            row.number = places.take(line.level);
            if (const QList<QByteArray>* split = lookup ? lookup->columnsOf(line.entry) : nullptr)
                row.entry = *split;
        }
        table.rows.append(row);
        entries.append(line.entry);
    }
    return table;
}

} // namespace results_table

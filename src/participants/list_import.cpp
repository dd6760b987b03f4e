#include "participants/list_import.h"

#include "participants/entry_index.h"
#include "platform/text_codec.h"

#include <QHash>
#include <bitset>
#include <memory>

namespace list_import {
namespace {

constexpr int kRowsPerCheck = 20000;
constexpr int kListedRowsPerDuplicate = 5;

// Which characters of the Basic Multilingual Plane the code page holds in one or two bytes
// (GBK); the rest need GB18030's four-byte codes. Worked out once by encoding them all.
const std::bitset<65536>& codePageCharacters() {
    static const std::unique_ptr<std::bitset<65536>> held = [] {
        QString all;
        all.reserve(65536);
        for (char32_t c = 0; c < 65536; ++c)
            all += (c >= 0xD800 && c <= 0xDFFF) ? QChar(u'?') : QChar(char16_t(c));
        const QByteArray bytes = codec::fromUnicode(all);
        auto set = std::make_unique<std::bitset<65536>>();
        qsizetype at = 0;
        for (char32_t c = 0; c < 65536 && at < bytes.size(); ++c) {
            const auto lead = static_cast<unsigned char>(bytes[at]);
            const auto next = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
            const int length = lead < 0x80 ? 1 : (next >= 0x30 && next <= 0x39) ? 4 : 2;
            set->set(c, length < 4 && !(c >= 0xD800 && c <= 0xDFFF));
            at += length;
        }
        return set;
    }();
    return *held;
}

// A cell as an entry holds it: trimmed, line breaks and other control characters as spaces.
void appendClean(QString& line, QStringView cell) {
    const qsizetype start = line.size();
    line.append(cell.trimmed());
    for (qsizetype i = start; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c < 0x20 || c == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            line[i] = u' ';
    }
}

QString cleanCell(QStringView cell) {
    QString text;
    appendClean(text, cell);
    return text;
}

// The row that names the columns, when there is one: the first that is not blank.
int headerRow(const CellTable& table, const Choice& choice) {
    if (!choice.header)
        return -1;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!table.isRowBlank(row))
            return row;
    }
    return table.rowCount();
}

// The chosen cells of a row separated by tabs (the record's form); false when all are empty.
bool chosenCells(const CellTable& table, int row, const QList<int>& columns, QString& line) {
    line.clear();
    bool any = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += u'\t';
        const qsizetype before = line.size();
        appendClean(line, table.cell(row, columns[i]));
        any = any || line.size() > before;
    }
    return any;
}

class Builder {
  public:
    Builder(const CellTable& table, const Choice& choice, Outcome& outcome)
        : m_table(table), m_choice(choice), m_columns(choice.effectiveColumns()),
          m_outcome(outcome), m_firstSeen(m_record, table.rowCount()) {}

    void addRow(int row) {
        ++m_outcome.rowsRead;
        if (!chosenCells(m_table, row, m_columns, m_line)) {
            ++m_outcome.emptyRows;
            return;
        }
        // The line goes into the record first, where the index can point at it.
        const qsizetype offset = m_record.size();
        m_record += m_line;
        if (const int first = m_firstSeen.firstRowOf(offset, m_line.size(), row + 1)) {
            noteRepeat(first, row + 1);
            if (m_choice.keepFirstOnly) {
                m_record.truncate(offset);
                return;
            }
        }
        noteOddCharacters(m_line, row);
        m_record += QStringLiteral("\r\n");
        ++m_outcome.entries;
    }

    // The record's text is encoded once as a whole; the list is the same lines after the
    // header with the tabs as spaces.
    void finish() {
        QString header = m_outcome.columnTitles.join(u'\t');
        for (QChar& c : header)
            c = c.unicode() < 0x20 && c != u'\t' ? QChar(u' ') : c;
        const QByteArray headerBytes = codec::fromUnicode(header + QStringLiteral("\r\n"));
        QByteArray rows = codec::fromUnicode(m_record);
        m_record.clear();
        m_outcome.columnsRecord = headerBytes + rows;
        rows.replace('\t', ' ');
        m_outcome.listBytes = std::move(rows);
    }

  private:
    void noteRepeat(int firstRow, int row) {
        ++m_outcome.duplicateEntries;
        const QString entry = QString(m_line).replace(u'\t', u' ');
        auto group = m_groups.find(entry);
        if (group == m_groups.end()) {
            ++m_outcome.duplicateGroups;
            group = m_groups.insert(entry, int(m_outcome.duplicates.size()));
            if (m_outcome.duplicates.size() < kListedDuplicates)
                m_outcome.duplicates.append({entry, 1, {firstRow}});
        }
        if (group.value() < m_outcome.duplicates.size()) {
            Duplicate& listed = m_outcome.duplicates[group.value()];
            ++listed.count;
            if (listed.rows.size() < kListedRowsPerDuplicate)
                listed.rows.append(row);
        }
    }

    void noteOddCharacters(const QString& text, int row) {
        const std::bitset<65536>& held = codePageCharacters();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80 || (!QChar::isSurrogate(c) && held.test(c)))
                continue;
            const bool pair =
                QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const QString character = text.mid(i, pair ? 2 : 1);
            i += pair ? 1 : 0;
            if (m_oddSeen.contains(character) ||
                m_outcome.oddCharacters.size() >= kListedOddCharacters)
                continue;
            m_oddSeen.insert(character, true);
            m_outcome.oddCharacters.append({character, row + 1});
        }
    }

    const CellTable& m_table;
    const Choice& m_choice;
    const QList<int> m_columns;
    Outcome& m_outcome;
    QString m_line;
    QString m_record;
    EntryIndex m_firstSeen;
    QHash<QString, int> m_groups; // duplicated entry -> index in duplicates
    QHash<QString, bool> m_oddSeen;
};

} // namespace

QString columnName(int column) {
    return QStringLiteral("列%1").arg(column + 1);
}

QStringList columnTitles(const CellTable& table, const Choice& choice) {
    const int header = headerRow(table, choice);
    QStringList titles;
    for (const int column : choice.effectiveColumns()) {
        const QString title = header >= 0 ? cleanCell(table.cell(header, column)) : QString();
        titles.append(title.isEmpty() ? columnName(column) : title);
    }
    return titles;
}

QStringList previewEntries(const CellTable& table, const Choice& choice, int maxEntries) {
    QStringList entries;
    QString line;
    const QList<int> columns = choice.effectiveColumns();
    for (int row = headerRow(table, choice) + 1;
         row < table.rowCount() && entries.size() < maxEntries; ++row) {
        if (chosenCells(table, row, columns, line))
            entries.append(line.replace(u'\t', u' '));
    }
    return entries;
}

Outcome build(const CellTable& table, const Choice& choice, const ReadControl& control) {
    Outcome outcome;
    outcome.columnTitles = columnTitles(table, choice);
    Builder builder(table, choice, outcome);
    const int first = headerRow(table, choice) + 1;
    for (int row = first; row < table.rowCount(); ++row) {
        builder.addRow(row);
        if ((row - first) % kRowsPerCheck == kRowsPerCheck - 1) {
            control.report(int(qint64(row) * 90 / table.rowCount()));
            if (control.cancelled()) {
                outcome.cancelled = true;
                return outcome;
            }
        }
    }
    builder.finish();
    control.report(100);
    return outcome;
}

} // namespace list_import

#include "participants/list_import.h"

#include "participants/entry_index.h"
#include "participants/entry_text.h"
#include "participants/gbk_codes.h"
#include "participants/list_import_notes.h"
#include "platform/text_codec.h"
#include "spreadsheet/titles_row.h"

#include <QHash>
#include <bitset>
#include <memory>

namespace list_import {
namespace {

constexpr int kRowsPerCheck = 20000;
constexpr int kListedRowsPerDuplicate = 5;

// Which characters of the Basic Multilingual Plane the code page (GBK) holds: GB18030 writes
// them in one or two bytes that GBK defines. The rest take four-byte codes or two-byte codes
// GB18030 added (䶮 is FE 9F), which GBK readers reject. Worked out once by encoding them all.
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
            set->set(c, !(c >= 0xD800 && c <= 0xDFFF) &&
                            (length == 1 || (length == 2 && gbk_codes::defines(lead, next))));
            at += length;
        }
        return set;
    }();
    return *held;
}

QString cleanCell(QStringView cell) {
    QString text;
    entry_text::appendClean(text, cell);
    return text;
}

// The chosen cells of a row separated by tabs (the record's form); false when all are empty.
bool chosenCells(const CellTable& table, int row, const QList<int>& columns, QString& line,
                 QString* removed = nullptr) {
    line.clear();
    bool any = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += u'\t';
        const qsizetype before = line.size();
        entry_text::appendClean(line, table.cell(row, columns[i]), removed);
        any = any || line.size() > before;
    }
    return any;
}

// The entry of a record line: the cells that are not empty, joined with one space.
QString entryOf(const QString& recordLine) {
    QString entry;
    for (const QStringView cell : QStringView(recordLine).split(u'\t', Qt::SkipEmptyParts)) {
        if (!entry.isEmpty())
            entry += u' ';
        entry += cell;
    }
    return entry;
}

// The list from the record's lines: in each line the tabs between cells that are not empty
// become one space, the others go. Tabs and line ends are single bytes that never occur
// inside a code-page character, so the bytes can be worked on as they are.
QByteArray listFromRecord(const QByteArray& record) {
    QByteArray list;
    list.reserve(record.size());
    bool lineHasText = false;
    bool separator = false;
    for (const char c : record) {
        if (c == '\t') {
            separator = lineHasText;
        } else if (c == '\r' || c == '\n') {
            lineHasText = separator = false;
            list += c;
        } else {
            if (separator)
                list += ' ';
            separator = false;
            lineHasText = true;
            list += c;
        }
    }
    return list;
}

class Builder {
  public:
    Builder(const CellTable& table, const Choice& choice, Outcome& outcome)
        : m_table(table), m_choice(choice), m_columns(choice.effectiveColumns()),
          m_outcome(outcome), m_firstSeen(m_record, table.rowCount()) {}

    void addRow(int row) {
        if (m_choice.skipHidden && m_table.notes().isHidden(row))
            return;
        ++m_outcome.rowsRead;
        m_removed.clear();
        const bool any = chosenCells(m_table, row, m_columns, m_line, &m_removed);
        noteRemoved(row);
        if (!any) {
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
        m_outcome.listBytes = listFromRecord(rows);
    }

  private:
    void noteRepeat(int firstRow, int row) {
        ++m_outcome.duplicateEntries;
        const QString entry = entryOf(m_line);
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

    void noteRemoved(int row) {
        for (const QChar c : std::as_const(m_removed)) {
            if (m_removedSeen.contains(c) ||
                m_outcome.removedCharacters.size() >= kListedOddCharacters)
                continue;
            m_removedSeen.insert(c, true);
            m_outcome.removedCharacters.append({QString(c), row + 1});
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
    QString m_removed;
    QHash<QChar, bool> m_removedSeen;
};

} // namespace

int headerRow(const CellTable& table, const Choice& choice) {
    if (!choice.header)
        return -1;
    if (choice.titlesRow >= 0)
        return std::min(choice.titlesRow, table.rowCount());
    const int found = titles_row::find(table);
    return found >= 0 ? found : table.rowCount();
}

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
        if (choice.skipHidden && table.notes().isHidden(row))
            continue;
        if (chosenCells(table, row, columns, line))
            entries.append(entryOf(line));
    }
    return entries;
}

Outcome build(const CellTable& table, const Choice& choice, const ReadControl& control) {
    Outcome outcome;
    outcome.columnTitles = columnTitles(table, choice);
    const int first = headerRow(table, choice) + 1;
    list_import_notes::collect(table, choice, first - 1, outcome);
    Builder builder(table, choice, outcome);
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

/*
 * Streams a worksheet's XML into a CellTable a chunk at a time, keeping one QXmlStreamReader
 * across feed() calls and turning rows, cells and merge ranges into table calls. Gaps are filled,
 * missing rows from the row numbers and skipped columns with empty cells, so each cell lands at
 * its own position. Cell text is built by cell type from shared strings, inline text, booleans,
 * dates or styled serial numbers. finish() after the last chunk tells a complete document from a
 * cut-off one.
 */
#include "results/xlsx_sheet_parser.h"

// Letters accumulate in base 26 with A = 1: "AB" gives 1*26 + 2 = 28, stored 0-based as 27. The
// digits that follow give the row, so "AB12" yields row 11. A reference without digits, or with
// row 0, keeps row -1.
CellReference parseCellReference(QStringView reference) {
    CellReference parsed;
    qsizetype i = 0;
    int column = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
    if (i > 0)
        parsed.column = column - 1;
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    if (ok && row > 0)
        parsed.row = row - 1;
    return parsed;
}

XlsxSheetParser::XlsxSheetParser(CellTable& table, const QStringList& sharedStrings,
                                 const std::vector<xlsx_values::NumberKind>& styleKinds,
                                 bool date1904)
    : m_table(table), m_shared(sharedStrings), m_styleKinds(styleKinds), m_date1904(date1904) {}

bool XlsxSheetParser::feed(QByteArrayView chunk) {
    m_reader.addData(chunk.toByteArray());
    for (;;) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return true; // wait for the next chunk
            m_error = QStringLiteral("工作表的内容已损坏（第 %1 行）：%2")
                          .arg(m_reader.lineNumber())
                          .arg(m_reader.errorString());
            return false;
        }
        if (token == QXmlStreamReader::EndDocument)
            return true;
        if (token == QXmlStreamReader::StartElement)
            startElement();
        else if (token == QXmlStreamReader::EndElement)
            endElement();
        else if (token == QXmlStreamReader::Characters && m_capture && m_phoneticDepth == 0)
            m_value += m_reader.text();
    }
}

bool XlsxSheetParser::finish() {
    // finish() relies on the last token read. A document cut off mid-way leaves the reader on
    // Invalid, not EndDocument.
    if (m_reader.tokenType() == QXmlStreamReader::EndDocument)
        return true;
    if (m_error.isEmpty())
        m_error = QStringLiteral("工作表的内容不完整。");
    return false;
}

void XlsxSheetParser::startElement() {
    const QStringView name = m_reader.name();
    if (name == u"row") {
        startRow();
    } else if (name == u"c") {
        startCell();
    } else if (name == u"v" || name == u"t") {
        m_capture = true;
    } else if (name == u"rPh") {
        ++m_phoneticDepth;
    } else if (name == u"mergeCell") {
        const QStringView ref = m_reader.attributes().value(QLatin1String("ref"));
        // Example: "B2:D3" becomes rows 1 to 2 and columns 1 to 3. A ref without a colon, a
        // reversed range, or a missing part is rejected.
        const qsizetype colon = ref.indexOf(u':');
        const CellReference first = parseCellReference(ref.left(colon));
        const CellReference last = parseCellReference(ref.mid(colon + 1));
        if (colon > 0 && first.row >= 0 && first.column >= 0 && last.row >= first.row &&
            last.column >= first.column)
            m_table.addMerge({first.row, first.column, last.row, last.column});
    }
}

void XlsxSheetParser::endElement() {
    const QStringView name = m_reader.name();
    if (name == u"v" || name == u"t")
        m_capture = false;
    else if (name == u"rPh")
        --m_phoneticDepth;
    else if (name == u"c")
        endCell();
}

// A sheet leaves blank rows out of its file: the row numbers say where they were.
void XlsxSheetParser::startRow() {
    const CellReference at = parseCellReference(m_reader.attributes().value(QLatin1String("r")));
    // Example: after row 1, a row with r = "4" (index 3) adds two blank rows, then its own. A row
    // without r just appends.
    while (at.row > m_table.rowCount())
        m_table.beginRow();
    m_table.beginRow();
    m_rowColumns = 0;
}

void XlsxSheetParser::startCell() {
    const QXmlStreamAttributes a = m_reader.attributes();
    const CellReference at = parseCellReference(a.value(QLatin1String("r")));
    // A cell without r goes right after the last cell written in the row.
    m_column = at.column >= 0 ? at.column : m_rowColumns;
    m_type = a.value(QLatin1String("t")).toString();
    // A missing s reads as style 0.
    m_style = a.value(QLatin1String("s")).toInt();
    m_value.clear();
    m_capture = false;
}

void XlsxSheetParser::endCell() {
    m_capture = false;
    // A column below m_rowColumns is a duplicate or backwards cell and is dropped. A cell before
    // any <row> is dropped too.
    if (m_value.isEmpty() || m_column < m_rowColumns || m_table.rowCount() == 0)
        return; // an empty (formatted only) cell, or one out of order
    // Example: column A is filled and the next cell is D (3); B and C are padded with empty cells
    // first.
    while (m_rowColumns < m_column) {
        m_table.addCell({});
        ++m_rowColumns;
    }
    m_table.addCell(cellText());
    ++m_rowColumns;
}

QString XlsxSheetParser::cellText() const {
    if (m_type == u"s") {
        bool ok = false;
        const int index = m_value.trimmed().toInt(&ok);
        // A shared-string index that is not a number, or is out of range, gives empty text.
        return ok && index >= 0 && index < m_shared.size() ? m_shared[index] : QString();
    }
    if (m_type == u"b")
        return m_value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (m_type == u"d")
        return m_value.section(u'T', 0, 0);
    if (m_type == u"inlineStr" || m_type == u"str" || m_type == u"e")
        return m_value;
    // A style index outside the table falls back to a plain Number.
    const auto kind = m_style >= 0 && size_t(m_style) < m_styleKinds.size()
                          ? m_styleKinds[size_t(m_style)]
                          : xlsx_values::NumberKind::Number;
    return xlsx_values::serialText(m_value.trimmed(), kind, m_date1904);
}

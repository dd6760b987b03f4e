/*
 * Streams one worksheet's XML through expat into a CellTable, row by row. A row element opens a
 * table row, first adding blank rows for any row numbers the file skips. A c element resets the
 * per-cell state, and text inside v or t (outside rPh) gathers into m_value. At the end of the
 * cell, skipped columns are padded with empty cells and the value is added, either resolved
 * through the shared strings or formatted by its style's number format. Merged ranges, the
 * autofilter's rows, hidden rows, formulas without results and long numbers go into the table's
 * notes.
 */
#include "spreadsheet/xlsx_sheet_parser.h"

#include <cmath>
#include <cstring>
#include <expat.h>

namespace {

void XMLCALL onStart(void* parser, const XML_Char* name, const XML_Char** attributes) {
    static_cast<XlsxSheetParser*>(parser)->startElement(name, attributes);
}
void XMLCALL onEnd(void* parser, const XML_Char* name) {
    static_cast<XlsxSheetParser*>(parser)->endElement(name);
}
void XMLCALL onText(void* parser, const XML_Char* text, int length) {
    static_cast<XlsxSheetParser*>(parser)->characters(text, length);
}

bool is(const char* name, const char* expected) {
    return std::strcmp(localName(name), expected) == 0;
}

// A whole number of at most 15 digits needs no conversion to read as typed.
bool isTrue(const char* value) {
    return value && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
}

// Accepts an optional leading minus followed by 1 to 15 digits and nothing else: "-42" passes,
// while "4.2", "1E3" and " 7" do not.
bool isPlainInteger(QByteArrayView text) {
    const QByteArrayView digits = text.startsWith('-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

// An expat parser created with '|' as separator gives namespaced names as "uri|local". The text
// after the last bar is the local name, and a name with no namespace comes back unchanged.
const char* localName(const char* name) {
    const char* bar = std::strrchr(name, '|');
    return bar ? bar + 1 : name;
}

// Expat passes attributes as a null-terminated array of name, value pairs. The full name is
// compared, and a missing attribute or array gives nullptr.
const char* attributeValue(const char** attributes, const char* name) {
    for (; attributes && *attributes; attributes += 2) {
        if (std::strcmp(attributes[0], name) == 0)
            return attributes[1];
    }
    return nullptr;
}

CellReference parseCellReference(QByteArrayView reference) {
    // A sheet ends at column XFD and row 1,048,576. A reference beyond that is damage: taken
    // as given, it would overflow or fill a table with a billion empty rows or cells.
    constexpr int kColumns = 16384;
    constexpr int kRows = 1048576;
    CellReference parsed;
    qsizetype i = 0;
    int column = 0;
    // Letters are read in base 26 with A=1: "AB" gives 1*26+2 = 28, which is column 27. Once the
    // sum passes 16384 it stops growing, so it cannot overflow, and the column is left unset.
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i) {
        if (column <= kColumns)
            column =
                column * 26 + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
    }
    if (i > 0 && column <= kColumns)
        parsed.column = column - 1;
    int row = 0;
    qsizetype digits = 0;
    // At most nine digits are read, so a longer row, or anything after the digits, leaves i short
    // of the end and the row unset. "B3" gives row 2, and a bare "7", as a row element's r holds,
    // gives row 6 with no column.
    for (; i < reference.size() && reference[i] >= '0' && reference[i] <= '9' && digits < 9;
         ++i, ++digits)
        row = row * 10 + (reference[i] - '0');
    if (digits > 0 && i == reference.size() && row > 0 && row <= kRows)
        parsed.row = row - 1;
    return parsed;
}

XlsxSheetParser::XlsxSheetParser(CellTable& table, const CellTable& sharedStrings,
                                 const std::vector<xlsx_number_format::NumberFormat>& styleFormats,
                                 bool date1904, bool staleResults)
    : m_table(table), m_shared(sharedStrings), m_styleFormats(styleFormats), m_date1904(date1904),
      m_staleResults(staleResults), m_parser(XML_ParserCreateNS(nullptr, '|')) {
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, onStart, onEnd);
    XML_SetCharacterDataHandler(m_parser, onText);
}

XlsxSheetParser::~XlsxSheetParser() {
    XML_ParserFree(m_parser);
}

bool XlsxSheetParser::parse(const char* data, int length, bool last) {
    if (!m_error.isEmpty())
        return false;
    if (XML_Parse(m_parser, data, length, last) == XML_STATUS_OK)
        return true;
    m_error = QStringLiteral("工作表的内容已损坏（第 %1 行）：%2")
                  .arg(XML_GetCurrentLineNumber(m_parser))
                  .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(m_parser))));
    return false;
}

bool XlsxSheetParser::feed(QByteArrayView chunk) {
    return parse(chunk.data(), int(chunk.size()), false);
}

bool XlsxSheetParser::finish() {
    return parse(nullptr, 0, true);
}

void XlsxSheetParser::startElement(const char* name, const char** attributes) {
    const char* local = localName(name);
    if (std::strcmp(local, "c") == 0) {
        startCell(attributes);
    } else if (std::strcmp(local, "v") == 0 || std::strcmp(local, "t") == 0) {
        m_capture = true;
    } else if (std::strcmp(local, "row") == 0) {
        startRow(attributes);
    } else if (std::strcmp(local, "rPh") == 0) {
        ++m_phoneticDepth;
    } else if (std::strcmp(local, "f") == 0) {
        m_formula = true;
    } else if (std::strcmp(local, "autoFilter") == 0) {
        readFilter(attributes);
    } else if (std::strcmp(local, "mergeCell") == 0) {
        // "A1:C3" gives rows 0 to 2 and columns 0 to 2. A ref with no colon or starting with one,
        // or whose corners are unset or reversed, adds no merge.
        const QByteArrayView ref(attributeValue(attributes, "ref"));
        const qsizetype colon = ref.indexOf(':');
        if (colon <= 0)
            return;
        const CellReference first = parseCellReference(ref.first(colon));
        const CellReference last = parseCellReference(ref.sliced(colon + 1));
        if (first.row >= 0 && first.column >= 0 && last.row >= first.row &&
            last.column >= first.column)
            m_table.addMerge({first.row, first.column, last.row, last.column});
    }
}

void XlsxSheetParser::endElement(const char* name) {
    const char* local = localName(name);
    if (std::strcmp(local, "v") == 0 || std::strcmp(local, "t") == 0)
        m_capture = false;
    else if (std::strcmp(local, "c") == 0)
        endCell();
    else if (std::strcmp(local, "rPh") == 0)
        --m_phoneticDepth;
}

void XlsxSheetParser::characters(const char* text, int length) {
    if (m_capture && m_phoneticDepth == 0)
        m_value.append(text, length);
}

// A sheet leaves blank rows out of its file: the row numbers say where they were.
void XlsxSheetParser::startRow(const char** attributes) {
    const CellReference at = parseCellReference(QByteArrayView(attributeValue(attributes, "r")));
    // With r="5" and two rows so far, rows at index 2 and 3 are added blank and this row becomes
    // index 4. Without a usable r, the row simply follows the last one.
    while (at.row > m_table.rowCount())
        m_table.beginRow();
    m_table.beginRow();
    m_rowColumns = 0;
    if (isTrue(attributeValue(attributes, "hidden"))) {
        std::vector<int>& hidden = m_table.notes().hiddenRows;
        if (hidden.empty() || hidden.back() < m_table.rowCount() - 1)
            hidden.push_back(m_table.rowCount() - 1);
    }
}

// The rows below the filter's title row: a hidden row among them is filtered out.
void XlsxSheetParser::readFilter(const char** attributes) {
    const QByteArrayView ref(attributeValue(attributes, "ref"));
    const qsizetype colon = ref.indexOf(':');
    const CellReference first = parseCellReference(colon < 0 ? ref : ref.first(colon));
    const CellReference last = colon < 0 ? first : parseCellReference(ref.sliced(colon + 1));
    if (first.row < 0 || last.row < first.row)
        return;
    // "A1:D20" gives filterFirstRow 1 and filterLastRow 19, because the title row itself is not
    // counted; a single reference covers only its own row.
    m_table.notes().filterFirstRow = first.row + 1;
    m_table.notes().filterLastRow = last.row;
}

void XlsxSheetParser::startCell(const char** attributes) {
    const CellReference at = parseCellReference(QByteArrayView(attributeValue(attributes, "r")));
    // Without a readable r, the cell takes the column right after the row's last added cell.
    m_column = at.column >= 0 ? at.column : m_rowColumns;
    const char* type = attributeValue(attributes, "t");
    // qstrncpy cuts a long type to fit the buffer and always ends it with a NUL. A missing t
    // becomes empty, which addCellText treats as a number.
    qstrncpy(m_type, type ? type : "", sizeof m_type);
    const char* style = attributeValue(attributes, "s");
    m_style = style ? std::atoi(style) : 0;
    m_value.clear();
    m_capture = false;
    m_formula = false;
}

void XlsxSheetParser::endCell() {
    m_capture = false;
    // When the workbook asks to be recalculated, every stored formula result is dropped, not only
    // empty ones, so such cells are left out.
    if (m_formula && (m_value.isEmpty() || m_staleResults) && m_table.rowCount() > 0) {
        // No result to show: the cell reads as empty and the organiser is told.
        m_table.notes().formulasWithoutResult.push_back({m_table.rowCount() - 1, m_column});
        m_value.clear();
    }
    // m_column below m_rowColumns means a column already filled or passed in this row. A cell
    // before any row element has no row to go into.
    if (m_value.isEmpty() || m_column < m_rowColumns || m_table.rowCount() == 0)
        return; // an empty (formatted only) cell, or one out of order
    // Pads the gap: after a cell in column 0 (m_rowColumns 1), a cell in column 3 adds empty cells
    // at 1 and 2, then its own text, leaving m_rowColumns at 4.
    while (m_rowColumns < m_column) {
        m_table.addCell(QStringView());
        ++m_rowColumns;
    }
    addCellText();
    ++m_rowColumns;
}

void XlsxSheetParser::addCellText() {
    const QByteArrayView value(m_value);
    const xlsx_number_format::NumberFormat& format =
        m_style >= 0 && size_t(m_style) < m_styleFormats.size() ? m_styleFormats[size_t(m_style)]
                                                                : m_general;
    if (is(m_type, "s")) {
        bool ok = false;
        // The value is the string's index in the shared table, whose strings all sit in row 0. A
        // value that is not a number gives empty text.
        const int index = value.trimmed().toInt(&ok);
        const QStringView text = ok ? m_shared.cell(0, index) : QStringView();
        if (format.changesText())
            m_table.addCell(format.formatText(text));
        else
            m_table.addCell(text);
    } else if (is(m_type, "b")) {
        m_table.addCell(value.trimmed() == "1" ? u"TRUE" : u"FALSE");
    } else if (is(m_type, "d")) {
        m_table.addCell(QString::fromUtf8(m_value).section(u'T', 0, 0));
    } else if (is(m_type, "inlineStr") || is(m_type, "str") || is(m_type, "e")) {
        if (format.changesText())
            m_table.addCell(format.formatText(QString::fromUtf8(m_value)));
        else
            m_table.addCellUtf8(m_value);
    } else {
        addNumber(value, format);
    }
}

void XlsxSheetParser::addNumber(QByteArrayView value,
                                const xlsx_number_format::NumberFormat& format) {
    if (format.isGeneral() && isPlainInteger(value)) {
        m_table.addCell(QLatin1StringView(value.data(), value.size()));
        return;
    }
    const QString stored = QString::fromLatin1(value.trimmed());
    // A value longer than 15 characters whose magnitude is at least 1e15, such as 1234567890123456
    // (about 1.23e15), is noted at the current row and column before it is formatted.
    if (stored.size() > 15 && std::fabs(stored.toDouble()) >= 1e15)
        m_table.notes().longNumbers.push_back({m_table.rowCount() - 1, m_column});
    m_table.addCell(format.format(stored, m_date1904));
}

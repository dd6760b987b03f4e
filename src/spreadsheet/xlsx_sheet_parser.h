#pragma once

#include "spreadsheet/cell_table.h"
#include "spreadsheet/xlsx_number_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

struct XML_ParserStruct;

// The rows of a worksheet's XML, fed a chunk at a time as the part is unpacked, so that a
// sheet of a million rows never has to sit in memory as XML. Expat reads the XML: a sheet of
// a million rows is seven million elements, and a streaming parser without allocations per
// element reads them several times faster than a pull reader that builds strings for each.
class XlsxSheetParser {
  public:
    // staleResults: the workbook asks to be recalculated when opened (as programs that write
    // formulas without computing them do), so no stored formula result is to be trusted.
    XlsxSheetParser(CellTable& table, const CellTable& sharedStrings,
                    const std::vector<xlsx_number_format::NumberFormat>& styleFormats,
                    bool date1904, bool staleResults = false);
    ~XlsxSheetParser();
    XlsxSheetParser(const XlsxSheetParser&) = delete;
    XlsxSheetParser& operator=(const XlsxSheetParser&) = delete;

    // False when the XML is broken; error() says where.
    bool feed(QByteArrayView chunk);
    // After the last chunk: false when the document is incomplete or broken.
    bool finish();
    QString error() const { return m_error; }

    // Expat's callbacks.
    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);
    void characters(const char* text, int length);

  private:
    bool parse(const char* data, int length, bool last);
    void startRow(const char** attributes);
    void startCell(const char** attributes);
    void endCell();
    void addCellText();
    void addNumber(QByteArrayView value, const xlsx_number_format::NumberFormat& format);
    void readFilter(const char** attributes);

    CellTable& m_table;
    const CellTable& m_shared; // one row, a cell per string
    const std::vector<xlsx_number_format::NumberFormat>& m_styleFormats;
    const xlsx_number_format::NumberFormat m_general;
    bool m_date1904;
    bool m_staleResults;
    XML_ParserStruct* m_parser;
    QString m_error;

    int m_rowColumns = 0; // cells already in the current row
    int m_column = 0;     // the current cell's column
    char m_type[12] = {}; // the current cell's "t"
    int m_style = 0;      // the current cell's "s"
    QByteArray m_value;   // its <v>, or the text of its inline string (UTF-8)
    bool m_capture = false;
    bool m_formula = false;
    int m_phoneticDepth = 0; // inside <rPh>: reading aids, not part of the text
};

// "AB12" -> column 27 (0-based) and row 11 (0-based); -1 for a missing part or one beyond
// the last column (XFD) or row (1,048,576) a sheet can have.
struct CellReference {
    int row = -1;
    int column = -1;
};
CellReference parseCellReference(QByteArrayView reference);

// The element's name without its namespace ("uri|row" -> "row").
const char* localName(const char* name);
// The value of an attribute without a namespace, or null.
const char* attributeValue(const char** attributes, const char* name);

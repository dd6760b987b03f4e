#pragma once

#include "spreadsheet/cell_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct XML_ParserStruct;

// The workbook's shared strings, fed a chunk at a time: each <si> is one string; rich text is
// its runs' texts together; reading aids (<rPh>) are left out. Read with expat, as the sheet.
class XlsxSharedStrings {
  public:
    explicit XlsxSharedStrings(CellTable& strings);
    ~XlsxSharedStrings();
    XlsxSharedStrings(const XlsxSharedStrings&) = delete;
    XlsxSharedStrings& operator=(const XlsxSharedStrings&) = delete;

    bool feed(QByteArrayView chunk) { return parse(chunk.data(), int(chunk.size()), false); }
    bool finish() { return parse(nullptr, 0, true); }
    QString error() const { return m_error; }

    void startElement(const char* name);
    void endElement(const char* name);
    void characters(const char* text, int length);

  private:
    bool parse(const char* data, int length, bool last);

    CellTable& m_strings; // one row, a cell per string
    XML_ParserStruct* m_parser;
    QString m_error;
    QByteArray m_current;
    bool m_capture = false;
    int m_phoneticDepth = 0;
};

/*
 * Gathers the text of each si element of the shared strings XML into one cell of the table, so a
 * cell's position is the string's index. Expat calls back through the three functions below with
 * this object as user data. Names arrive as namespace|local, and localName cuts off the namespace.
 * Callers feed chunks and then finish once; after the first error, parse refuses more data and
 * keeps that message.
 */
#include "spreadsheet/xlsx_shared_strings.h"

#include "spreadsheet/xlsx_sheet_parser.h"

#include <cstring>
#include <expat.h>

namespace {

void XMLCALL onStart(void* parser, const XML_Char* name, const XML_Char**) {
    static_cast<XlsxSharedStrings*>(parser)->startElement(name);
}
void XMLCALL onEnd(void* parser, const XML_Char* name) {
    static_cast<XlsxSharedStrings*>(parser)->endElement(name);
}
void XMLCALL onText(void* parser, const XML_Char* text, int length) {
    static_cast<XlsxSharedStrings*>(parser)->characters(text, length);
}

} // namespace

XlsxSharedStrings::XlsxSharedStrings(CellTable& strings)
    : m_strings(strings), m_parser(XML_ParserCreateNS(nullptr, '|')) {
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, onStart, onEnd);
    XML_SetCharacterDataHandler(m_parser, onText);
}

XlsxSharedStrings::~XlsxSharedStrings() {
    XML_ParserFree(m_parser);
}

bool XlsxSharedStrings::parse(const char* data, int length, bool last) {
    if (!m_error.isEmpty())
        return false;
    if (XML_Parse(m_parser, data, length, last) == XML_STATUS_OK)
        return true;
    m_error = QStringLiteral("共享字符串表已损坏（第 %1 行）：%2")
                  .arg(XML_GetCurrentLineNumber(m_parser))
                  .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(m_parser))));
    return false;
}

void XlsxSharedStrings::startElement(const char* name) {
    const char* local = localName(name);
    if (std::strcmp(local, "si") == 0)
        m_current.clear();
    else if (std::strcmp(local, "rPh") == 0)
        ++m_phoneticDepth;
    // Any other start tag, such as a run's properties, turns capture off, so only text directly
    // inside a t element is kept.
    m_capture = std::strcmp(local, "t") == 0;
}

void XlsxSharedStrings::endElement(const char* name) {
    const char* local = localName(name);
    m_capture = false;
    // An si that ends with no text still adds an empty cell, which keeps later indexes in step.
    if (std::strcmp(local, "rPh") == 0)
        --m_phoneticDepth;
    else if (std::strcmp(local, "si") == 0)
        m_strings.addCellUtf8(m_current);
}

void XlsxSharedStrings::characters(const char* text, int length) {
    if (m_capture && m_phoneticDepth == 0)
        m_current.append(text, length);
}

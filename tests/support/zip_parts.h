#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <zip.h>

// Writes a zip package from named parts, as a spreadsheet program saves an .xlsx: for test
// workbooks whose XML is written out by hand (shared and inline strings, rich text, gaps,
// styles) and for the benchmark's million-row workbook. Header-only, so the benchmarks can
// use it without the test-support library.
namespace zip_parts {

using Parts = QList<QPair<QString, QByteArray>>;

inline bool write(const QString& path, const Parts& parts) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, data] : parts) {
        // libzip reads the buffer at zip_close: it must stay alive until then.
        zip_source_t* source =
            zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source ||
            zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// recalculate: the workbook asks to be recalculated when opened, as programs that write
// formulas without computing them (xlsxwriter, openpyxl) do.
inline QByteArray workbookXml(const QStringList& sheetNames, bool date1904 = false,
                              bool recalculate = false) {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    if (date1904)
        xml += "<workbookPr date1904=\"1\"/>";
    xml += "<sheets>";
    for (int i = 0; i < sheetNames.size(); ++i)
        xml += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                   .arg(sheetNames[i])
                   .arg(i + 1)
                   .toUtf8();
    xml += "</sheets>";
    if (recalculate)
        xml += "<calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/>";
    return xml + "</workbook>";
}

inline QByteArray workbookRelationships(int sheets) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const QByteArray base = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    for (int i = 1; i <= sheets; ++i)
        xml += "<Relationship Id=\"rId" + QByteArray::number(i) + "\" Type=\"" + base +
               "worksheet\" Target=\"worksheets/sheet" + QByteArray::number(i) + ".xml\"/>";
    xml += "<Relationship Id=\"rIdS\" Type=\"" + base +
           "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    xml += "<Relationship Id=\"rIdT\" Type=\"" + base + "styles\" Target=\"/xl/styles.xml\"/>";
    return xml + "</Relationships>";
}

inline QByteArray rootRelationships() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
}

// Wraps the rows (<row> elements) and what follows them (e.g. <mergeCells>) as a worksheet.
inline QByteArray sheetXml(const QByteArray& rows, const QByteArray& after = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           rows + "</sheetData>" + after + "</worksheet>";
}

// Shared strings from their <si> contents.
inline QByteArray sharedStringsXml(const QList<QByteArray>& items) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QByteArray& item : items)
        xml += "<si>" + item + "</si>";
    return xml + "</sst>";
}

// Cell styles: index 0 general, 1 the built-in date format 14, 2 a custom "yyyy年m月d日",
// 3 a custom "0.00" number, 4 the built-in date-time format 22, 5 a custom "000000" (staff
// numbers with their leading zeros).
inline QByteArray stylesXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<styleSheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<numFmts count=\"3\"><numFmt numFmtId=\"176\" formatCode=\"yyyy&quot;年&quot;m&quot;"
           "月&quot;d&quot;日&quot;\"/><numFmt numFmtId=\"177\" formatCode=\"0.00\"/>"
           "<numFmt numFmtId=\"178\" formatCode=\"000000\"/></numFmts>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"6\"><xf numFmtId=\"0\"/>"
           "<xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
           "<xf numFmtId=\"176\" applyNumberFormat=\"1\"/>"
           "<xf numFmtId=\"177\" applyNumberFormat=\"1\"/>"
           "<xf numFmtId=\"22\" applyNumberFormat=\"1\"/>"
           "<xf numFmtId=\"178\" applyNumberFormat=\"1\"/></cellXfs>"
           "</styleSheet>";
}

// The content types a package declares for its parts (spreadsheet programs refuse a workbook
// without them).
inline QByteArray contentTypesXml(int sheets) {
    const QByteArray main = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" "
                     "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                     "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
                     main + "sheet.main+xml\"/>";
    for (int i = 1; i <= sheets; ++i)
        xml += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(i) +
               ".xml\" ContentType=\"" + main + "worksheet+xml\"/>";
    xml += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + main +
           "sharedStrings+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"" + main +
           "styles+xml\"/>";
    return xml + "</Types>";
}

// A whole workbook: one sheet XML per sheet, the shared strings and the styles above.
inline bool writeWorkbook(const QString& path, const QList<QPair<QString, QByteArray>>& sheets,
                          const QList<QByteArray>& sharedStrings = {}, bool date1904 = false,
                          bool recalculate = false) {
    QStringList names;
    Parts parts{{QStringLiteral("[Content_Types].xml"), contentTypesXml(int(sheets.size()))},
                {QStringLiteral("_rels/.rels"), rootRelationships()}};
    for (int i = 0; i < sheets.size(); ++i) {
        names << sheets[i].first;
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheets[i].second});
    }
    parts.append({QStringLiteral("xl/workbook.xml"), workbookXml(names, date1904, recalculate)});
    parts.append(
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelationships(int(sheets.size()))});
    parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStringsXml(sharedStrings)});
    parts.append({QStringLiteral("xl/styles.xml"), stylesXml()});
    return write(path, parts);
}

} // namespace zip_parts

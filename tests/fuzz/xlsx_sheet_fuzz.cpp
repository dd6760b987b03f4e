// The XML parts of a workbook without the zip around them: shared strings, styles and a
// worksheet, which is where a damaged or unusual workbook differs. Whatever the bytes, the
// parsers end with a table or an error, and a worksheet fed in chunks of any size reads
// exactly as the same worksheet fed whole.
#include "fuzz_support.h"
#include "spreadsheet/xlsx_number_format.h"
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_sheet_parser.h"

namespace {

struct SheetRead {
    bool ok = false;
    CellTable table;
};

SheetRead readSheet(const QByteArray& xml, qsizetype chunkSize, const CellTable& strings,
                    const std::vector<xlsx_number_format::NumberFormat>& kinds, bool date1904) {
    SheetRead read;
    XlsxSheetParser parser(read.table, strings, kinds, date1904);
    bool fed = true;
    for (qsizetype at = 0; fed && at < xml.size(); at += chunkSize)
        fed = parser.feed(QByteArrayView(xml).sliced(at, std::min(chunkSize, xml.size() - at)));
    read.ok = fed && parser.finish();
    FUZZ_CHECK(read.ok || !parser.error().isEmpty());
    return read;
}

bool sameCells(const CellTable& a, const CellTable& b) {
    if (a.rowCount() != b.rowCount() || a.columnCount() != b.columnCount())
        return false;
    for (int row = 0; row < a.rowCount(); ++row) {
        if (a.isRowBlank(row) != b.isRowBlank(row))
            return false;
        for (int column = 0; column < a.columnCount(); ++column)
            if (a.cell(row, column) != b.cell(row, column))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t options = input.byte();
    const qsizetype chunkSize = 1 + input.byte();
    const QByteArray sharedXml = input.piece();
    const QByteArray stylesXml = input.piece();
    const QByteArray sheetXml = input.rest();

    CellTable strings;
    XlsxSharedStrings sharedParser(strings);
    if (!sharedParser.feed(sharedXml) || !sharedParser.finish())
        FUZZ_CHECK(!sharedParser.error().isEmpty());
    FUZZ_CHECK(strings.rowCount() <= 1);
    const std::vector<xlsx_number_format::NumberFormat> kinds =
        xlsx_number_format::styleFormats(stylesXml);
    const bool date1904 = options & 1;

    const SheetRead whole =
        readSheet(sheetXml, qMax<qsizetype>(1, sheetXml.size()), strings, kinds, date1904);
    const SheetRead chunked = readSheet(sheetXml, chunkSize, strings, kinds, date1904);
    FUZZ_CHECK(whole.ok == chunked.ok);
    if (whole.ok)
        FUZZ_CHECK(sameCells(whole.table, chunked.table));
    return 0;
}

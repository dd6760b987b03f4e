// A workbook handed over by HR may be damaged, cut or not a workbook at all. Whatever the
// bytes of the .xlsx file, the read ends with a table of the chosen sheet or a refusal with a
// reason, and every cell of the table it gives can be read.
#include "fuzz_support.h"
#include "spreadsheet/xlsx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int sheetIndex = input.byte() % 4;
    const QString path = fuzz::scratchFolder() + QStringLiteral("/名单.xlsx");
    fuzz::writeScratchFile(path, input.rest());

    const xlsx_reader::Result result = xlsx_reader::read(path, sheetIndex);
    FUZZ_CHECK(result.status != xlsx_reader::Result::Status::Cancelled);
    if (result.status == xlsx_reader::Result::Status::Failed) {
        FUZZ_CHECK(!result.error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(result.sheetIndex >= 0 && result.sheetIndex < result.sheetNames.size());
    FUZZ_CHECK(result.sheetIndex == (sheetIndex < result.sheetNames.size() ? sheetIndex : 0));
    const CellTable& table = result.table;
    qsizetype characters = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            characters += table.cell(row, column).size();
    FUZZ_CHECK(characters >= 0);
    return 0;
}

#include "spreadsheet/xlsx_reader.h"

#include "spreadsheet/xlsx_number_format.h"
#include "spreadsheet/xlsx_package.h"
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_sheet_parser.h"

#include <algorithm>

namespace xlsx_reader {
namespace {

// The share of the progress bar the shared strings take; the sheet takes the rest.
constexpr int kSharedStringsPercent = 20;

bool readSharedStrings(const XlsxPackage& package, CellTable& strings, const ReadControl& control,
                       QString* error) {
    const QString part = package.sharedStringsPart();
    if (part.isEmpty() || !package.hasPart(part))
        return true;
    XlsxSharedStrings parser(strings);
    bool broken = false;
    const auto sink = [&](QByteArrayView chunk, double done) {
        if (!parser.feed(chunk)) {
            broken = true;
            return false;
        }
        control.report(int(done * kSharedStringsPercent));
        return !control.cancelled();
    };
    if (!package.streamPart(part, sink, error) || broken || !parser.finish()) {
        if (broken || error->isEmpty())
            *error = parser.error();
        return false;
    }
    return true;
}

bool readSheet(const XlsxPackage& package, const XlsxPackage::Sheet& sheet,
               const CellTable& strings, Result& result, const ReadControl& control) {
    QString ignored;
    const std::vector<xlsx_number_format::NumberFormat> formats =
        package.stylesPart().isEmpty()
            ? std::vector<xlsx_number_format::NumberFormat>()
            : xlsx_number_format::styleFormats(package.readPart(package.stylesPart(), &ignored));
    // A sheet's XML is about five bytes per character of cell text and forty per cell: room
    // for that much at once spares the copies of growing a million-row table step by step.
    // The size is what the zip declares, so a damaged file could claim gigabytes: beyond
    // 512 MiB (four times a million-row sheet) the table grows as it is read instead.
    const qint64 xmlBytes = std::min(package.partSize(sheet.part), qint64(512) << 20);
    result.table.reserve(xmlBytes / 40, xmlBytes / 5);
    XlsxSheetParser parser(result.table, strings, formats, package.uses1904Dates(),
                           package.recalculatesOnLoad());
    bool broken = false;
    const auto sink = [&](QByteArrayView chunk, double done) {
        if (!parser.feed(chunk)) {
            broken = true;
            return false;
        }
        control.report(kSharedStringsPercent + int(done * (100 - kSharedStringsPercent)));
        return !control.cancelled();
    };
    if (!package.streamPart(sheet.part, sink, &result.error) || broken || !parser.finish()) {
        if (broken || result.error.isEmpty())
            result.error = parser.error();
        return false;
    }
    return true;
}

} // namespace

Result read(const QString& path, int sheetIndex, const ReadControl& control) {
    Result result;
    const std::unique_ptr<XlsxPackage> package = XlsxPackage::open(path, &result.error);
    if (!package)
        return result;
    for (const XlsxPackage::Sheet& sheet : package->sheets())
        result.sheetNames.append(sheet.name);
    result.sheetIndex = sheetIndex >= 0 && sheetIndex < result.sheetNames.size() ? sheetIndex : 0;
    CellTable strings;
    const bool ok =
        readSharedStrings(*package, strings, control, &result.error) &&
        readSheet(*package, package->sheets()[result.sheetIndex], strings, result, control);
    if (control.cancelled()) {
        result.status = Result::Status::Cancelled;
        result.error.clear();
    } else if (ok) {
        result.status = Result::Status::Ok;
        control.report(100);
    }
    return result;
}

} // namespace xlsx_reader

/*
 * Reads one worksheet of an .xlsx package into a cell table. The shared-strings part is streamed
 * first, then the chosen sheet is streamed through a parser that resolves string indexes and
 * number styles. Progress runs from 0 to 20 during the strings and from 20 to 100 during the
 * sheet, and either stage stops when the control reports cancellation. The Result carries the
 * sheet names, the index actually used, the table, and either an error or a status.
 */
#include "results/xlsx_reader.h"

#include "results/xlsx_package.h"
#include "results/xlsx_sheet_parser.h"
#include "results/xlsx_values.h"

#include <QXmlStreamReader>

namespace xlsx_reader {
namespace {

// The share of the progress bar the shared strings take; the sheet takes the rest.
constexpr int kSharedStringsPercent = 20;

// Each <si> is one string; rich text is the runs' texts together; reading aids (<rPh>) are
// left out.
bool readSharedStrings(const XlsxPackage& package, QStringList& strings, const ReadControl& control,
                       QString* error) {
    const QString part = package.sharedStringsPart();
    if (part.isEmpty() || !package.hasPart(part))
        return true;
    QXmlStreamReader reader;
    QString current;
    bool capture = false;
    int phonetic = 0;
    // All chunks feed one reader. When a chunk runs out mid-document, the reader reports a
    // premature end and atEnd() stops the loop; the next addData lets parsing resume where it
    // stopped.
    const auto sink = [&](QByteArrayView chunk, double done) {
        reader.addData(chunk.toByteArray());
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            const QStringView name = reader.name();
            if (token == QXmlStreamReader::StartElement) {
                if (name == u"si")
                    current.clear();
                // Only a <t> start turns capture on, so text elsewhere in <si> is skipped. A
                // counter for <rPh> keeps its nested <t> text out.
                capture = name == u"t";
                phonetic += name == u"rPh";
            } else if (token == QXmlStreamReader::EndElement) {
                capture = false;
                phonetic -= name == u"rPh";
                if (name == u"si")
                    strings.append(current);
            } else if (token == QXmlStreamReader::Characters && capture && phonetic == 0) {
                current += reader.text();
            }
        }
        // Example: halfway through the strings part, done = 0.5, which reports 10 percent.
        control.report(int(done * kSharedStringsPercent));
        return !control.cancelled();
    };
    if (!package.streamPart(part, sink, error))
        return false;
    // A truncated strings part still counts as read, with the strings gathered so far. Only
    // malformed XML fails here.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        *error = QStringLiteral("共享字符串表已损坏：%1").arg(reader.errorString());
        return false;
    }
    return true;
}

bool readSheet(const XlsxPackage& package, const XlsxPackage::Sheet& sheet,
               const QStringList& strings, Result& result, const ReadControl& control) {
    QString ignored;
    // A read error from the styles part is discarded and does not fail the sheet. With no styles
    // part, every cell falls back to the default kind.
    const std::vector<xlsx_values::NumberKind> kinds =
        package.stylesPart().isEmpty()
            ? std::vector<xlsx_values::NumberKind>()
            : xlsx_values::styleKinds(package.readPart(package.stylesPart(), &ignored));
    XlsxSheetParser parser(result.table, strings, kinds, package.uses1904Dates());
    bool broken = false;
    const auto sink = [&](QByteArrayView chunk, double done) {
        if (!parser.feed(chunk)) {
            broken = true;
            return false;
        }
        // Example: halfway through the sheet, done = 0.5, which reports 20 + 40 = 60 percent.
        control.report(kSharedStringsPercent + int(done * (100 - kSharedStringsPercent)));
        return !control.cancelled();
    };
    // When the parser rejected a chunk, its message replaces whatever streamPart wrote. The same
    // happens when the stream failed without a message.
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
    // An out-of-range index falls back to the first sheet. Example: index 5 in a three-sheet file
    // reads sheet 0.
    result.sheetIndex = sheetIndex >= 0 && sheetIndex < result.sheetNames.size() ? sheetIndex : 0;
    QStringList strings;
    // The && skips the sheet when the shared strings failed.
    const bool ok =
        readSharedStrings(*package, strings, control, &result.error) &&
        readSheet(*package, package->sheets()[result.sheetIndex], strings, result, control);
    // Cancellation takes precedence: any error from the aborted stream is cleared. On a plain
    // failure the status is left as it was, with the error set.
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

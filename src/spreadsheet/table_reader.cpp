/*
 * Chooses the reader for a participant list and folds its result into one Outcome. formatOf
 * decides by the suffix, then by a zip signature, and otherwise builds the refusal the operator
 * sees with the help of the OLE check. Workbooks are checked again for being OLE files before
 * xlsx_reader reads them; .csv and .txt go to delimited_reader. Each reader's status is mapped
 * onto the Outcome's own, and describe and separatorName turn an outcome into text for the
 * operator.
 */
#include "spreadsheet/table_reader.h"

#include "spreadsheet/delimited_reader.h"
#include "spreadsheet/ole_container.h"
#include "spreadsheet/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>

namespace table_reader {
namespace {

QString unknownFormat() {
    return QStringLiteral(
        "无法识别的文件格式：请选择 Excel 工作簿（.xlsx）、CSV（.csv）或文本文件（.txt）。");
}

QString oldWorkbook() {
    return QStringLiteral("不支持旧版 Excel 文件（.xls）：请在 Excel 中另存为 .xlsx 后再导入。");
}

// A workbook that is an OLE compound file: protected by a password, or an old .xls.
std::optional<QString> oleRefusal(const QString& path) {
    // kindOf gives NotOle when the file cannot be opened or lacks the OLE signature, and then
    // nothing is refused.
    switch (ole_container::kindOf(path)) {
    case ole_container::Kind::Encrypted:
        return QStringLiteral("这个工作簿设置了打开密码，无法读取：请在 Excel 中打开它，"
                              "取消密码（文件 → 信息 → 保护工作簿 → 用密码进行加密，清空密码）"
                              "后另存为 .xlsx，再导入。");
    case ole_container::Kind::Other:
        return oldWorkbook();
    case ole_container::Kind::NotOle:
        break;
    }
    return std::nullopt;
}

bool startsLikeZip(const QString& path) {
    QFile file(path);
    // "PK\3\4" starts a zip file, which an .xlsx is.
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

// By the name first; a workbook saved under another name is still known by its contents.
std::optional<Format> formatOf(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A .xlsm is read as a workbook too.
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm"))
        return Format::Xlsx;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("txt"))
        return Format::Text;
    // A file with any other name whose first bytes are a zip header is taken as a workbook.
    if (startsLikeZip(path))
        return Format::Xlsx;
    *error = suffix == QLatin1String("xls") ? oleRefusal(path).value_or(oldWorkbook())
                                            : oleRefusal(path).value_or(unknownFormat());
    // The error is set by now: a password-protected file gets the password message, any other OLE
    // file or a file named .xls gets the old-workbook message, and everything else gets the
    // unknown-format message.
    return std::nullopt;
}

// Each reader's statuses map by name; any other value becomes Failed.
Outcome::Status statusOf(xlsx_reader::Result::Status status) {
    return status == xlsx_reader::Result::Status::Ok          ? Outcome::Status::Ok
           : status == xlsx_reader::Result::Status::Cancelled ? Outcome::Status::Cancelled
                                                              : Outcome::Status::Failed;
}

Outcome::Status statusOf(delimited_reader::Result::Status status) {
    return status == delimited_reader::Result::Status::Ok          ? Outcome::Status::Ok
           : status == delimited_reader::Result::Status::Cancelled ? Outcome::Status::Cancelled
                                                                   : Outcome::Status::Failed;
}

} // namespace

Outcome read(const QString& path, int sheetIndex, const ReadControl& control) {
    Outcome outcome;
    // A missing path or a directory is refused here, before any reader opens it.
    if (!QFileInfo(path).isFile()) {
        outcome.error = QStringLiteral("无法读取文件：%1").arg(path);
        return outcome;
    }
    const std::optional<Format> format = formatOf(path, &outcome.error);
    if (!format)
        return outcome;
    outcome.format = *format;
    if (*format == Format::Xlsx) {
        // A password-protected workbook is an OLE file even when named .xlsx, so it is refused
        // here with its own message rather than failing as a broken zip.
        if (const std::optional<QString> refused = oleRefusal(path)) {
            outcome.error = *refused;
            return outcome;
        }
        xlsx_reader::Result read = xlsx_reader::read(path, sheetIndex, control);
        outcome.status = statusOf(read.status);
        outcome.error = read.error;
        outcome.sheetNames = read.sheetNames;
        outcome.sheetIndex = read.sheetIndex;
        // The table is moved, so its text buffer is handed over rather than duplicated.
        outcome.table = std::move(read.table);
        return outcome;
    }
    delimited_reader::Result read = delimited_reader::read(
        path, *format == Format::Csv ? delimited_reader::Kind::Csv : delimited_reader::Kind::Text,
        control);
    outcome.status = statusOf(read.status);
    outcome.error = read.error;
    outcome.encoding = read.encoding;
    outcome.separator = read.separator;
    outcome.table = std::move(read.table);
    return outcome;
}

bool isTable(const Outcome& outcome) {
    // A workbook and a .csv are tables; a .txt is one only when its separator is set, which
    // happens only for Excel's Unicode text.
    return outcome.format != Format::Text || !outcome.separator.isNull();
}

QString separatorName(QChar separator) {
    // Any other separator, the null one included, is named comma.
    return separator == u';'    ? QStringLiteral("分号")
           : separator == u'\t' ? QStringLiteral("制表符")
                                : QStringLiteral("逗号");
}

QString describe(const Outcome& outcome) {
    switch (outcome.format) {
    case Format::Xlsx:
        // An out-of-range sheet index gives an empty name, since value() returns an empty string
        // then.
        return QStringLiteral("Excel 工作簿（工作表“%1”）")
            .arg(outcome.sheetNames.value(outcome.sheetIndex));
    case Format::Csv:
        return QStringLiteral("CSV（%1，%2分隔）")
            .arg(outcome.encoding, separatorName(outcome.separator));
    case Format::Text:
        break;
    }
    // A .txt read as Unicode text has the tab as its separator and is described with it.
    if (!outcome.separator.isNull())
        return QStringLiteral("文本（%1，%2分隔）")
            .arg(outcome.encoding, separatorName(outcome.separator));
    return QStringLiteral("文本（%1）").arg(outcome.encoding);
}

} // namespace table_reader

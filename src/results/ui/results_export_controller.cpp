/*
 * Runs the results export as three steps inside run. First, a save dialog is preset from the
 * stored folder and format. Second, the chosen file is written in the format its suffix names.
 * Third, it is opened only if the operator asks. The folder and suffix are remembered only after a
 * successful write, so the next dialog starts where the last export went. The event's own results
 * file, written as text, goes through the results log; every other path goes through
 * results_export::write, with the imported columns when the event folder has them.
 */
#include "results/ui/results_export_controller.h"

#include "config/config_file.h"
#include "draw/results_log.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/text_codec.h"
#include "results/results_export_file.h"
#include "stage/ui/draw_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

using results_export::Format;

// In the order of the dialog's filters.
constexpr Format kFormats[] = {Format::Text, Format::Xlsx, Format::Csv};

// Its three filters stand in the same order as kFormats, so the index saveRequest finds preselects
// the matching filter.
QString exportFilter() {
    return QStringLiteral("文本文件(*.txt)|*.txt|Excel 工作簿(*.xlsx)|*.xlsx|"
                          "CSV 文件，UTF-8 逗号分隔(*.csv)|*.csv");
}

// Compares after making each path absolute and cleaning "." and ".." segments; symbolic links are
// not resolved, so two names of one file through a link compare unequal.
bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

ResultsExportController::ResultsExportController(DrawWindow& window, ResultsLog& results,
                                                 ConfigFile& config, const EventFolder& folder,
                                                 Services services, QObject* parent)
    : QObject(parent), m_results(results), m_config(config), m_folder(folder),
      m_services(services) {
    connect(window.menu().exportResults, &QAction::triggered, this, &ResultsExportController::run);
}

SaveFileRequest ResultsExportController::saveRequest() const {
    QString folder = codec::toUnicode(m_config.read(keys::kExportFolder));
    // A stored folder that is empty or no longer a directory falls back to the event folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = m_folder.dir();
    // formatOf reads the format from a path's suffix, so the stored suffix is dressed as a file
    // name: "xlsx" becomes "x.xlsx"; an empty or unknown one gives Text.
    const auto stored = results_export::formatOf(
        QStringLiteral("x.") + QString::fromLatin1(m_config.read(keys::kExportFormat)));
    const Format format = stored.value_or(Format::Text);
    // The index of the format in kFormats is the filter the dialog preselects: Xlsx gives 1.
    int index = 0;
    while (kFormats[index] != format)
        ++index;
    const QString name = QStringLiteral("抽奖结果.") + results_export::suffixOf(format);
    return {QStringLiteral("导出抽奖结果"), exportFilter(), index, QDir(folder).filePath(name)};
}

bool ResultsExportController::write(const QString& path, QString* error) {
    const auto format = results_export::formatOf(path);
    if (!format) {
        *error = QStringLiteral("%1: 只能导出为 .txt、.xlsx 或 .csv 文件")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The event's own results file stays the results log's: it keeps an earlier run's file.
    if (*format == Format::Text && samePath(path, m_results.filePath()))
        return m_results.save(error);
    // The imported columns are looked up on each export; without a record the rows keep their
    // whole entries.
    const auto columns = results_export::importedColumnsOf(m_folder);
    return results_export::write(m_results.buffer(), columns ? &*columns : nullptr, *format, path,
                                 error);
}

void ResultsExportController::remember(const QString& path) {
    const QFileInfo file(path);
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return; // one line of peizhi.a cannot hold it
    m_config.write(keys::kExportFolder, codec::fromUnicode(file.absolutePath()));
    // The suffix is stored lowercased and read back by saveRequest, so "Result.XLSX" preselects
    // the workbook filter next time.
    m_config.write(keys::kExportFormat, file.suffix().toLower().toLatin1());
}

bool ResultsExportController::run() {
    const Services& services = m_services;
    const std::optional<QString> path = services.dialogs.chooseSaveFile(saveRequest());
    if (!path)
        return false;
    QString error;
    if (!write(*path, &error)) {
        services.dialogs.messageBox(QStringLiteral("抽奖结果未能导出！\r\n%1").arg(error));
        return false;
    }
    remember(*path);
    // The draw window may be on the projector: the spreadsheet program opens only on request.
    const msgbox::Answer open = services.dialogs.messageBox(
        QStringLiteral("抽奖结果已导出到：\r\n%1\r\n\r\n现在打开这个文件吗？")
            .arg(QDir::toNativeSeparators(*path)),
        msgbox::kOpenDefaultClose, QStringLiteral("导出抽奖结果"));
    // Declining to open still counts as a successful export.
    if (open != msgbox::Answer::Yes)
        return true;
    if (!services.shell.openDocument(*path)) {
        services.dialogs.messageBox(QStringLiteral("抽奖结果已导出到 %1，但无法打开该文件。")
                                        .arg(QDir::toNativeSeparators(*path)));
        return false;
    }
    return true;
}

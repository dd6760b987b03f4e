/*
 * Lets the operator pick a file, reads it, and opens the import dialog so the operator can choose
 * columns. It then builds the list and shows the report with the caller's question, and returns
 * the result only after OK. When the operator changes the sheet in the dialog, readFile is called
 * again on the same path.
 */
#include "participants/ui/list_choice.h"

#include "participants/list_import_report.h"
#include "participants/ui/background_task.h"
#include "participants/ui/list_import_controller.h"
#include "participants/ui/list_import_dialog.h"
#include "platform/dialogs.h"
#include "spreadsheet/table_reader.h"

#include <QFileInfo>

namespace list_choice {
namespace {

// A file at or above kProgressFromBytes is read under the progress dialog; a smaller one is read
// inline with an empty control. Only a Failed status shows the error. Other statuses that are not
// ok return nothing, without a message.
std::optional<table_reader::Outcome> readFile(QWidget* parent, Dialogs& dialogs,
                                              const QString& path, int sheet) {
    table_reader::Outcome read;
    const auto work = [&](const ReadControl& control) {
        read = table_reader::read(path, sheet, control);
    };
    if (QFileInfo(path).size() >= ListImportController::kProgressFromBytes)
        background_task::run(parent,
                             QStringLiteral("正在读取 %1 …").arg(QFileInfo(path).fileName()), work);
    else
        work({});
    if (read.status == table_reader::Outcome::Status::Failed)
        dialogs.messageBox(read.error, msgbox::kOk);
    if (!read.ok())
        return std::nullopt;
    return read;
}

} // namespace

QString fileFilter() {
    return QStringLiteral("参与名单 (*.xlsx *.csv *.txt)|*.xlsx;*.csv;*.txt|所有文件 (*)|*");
}

std::optional<Chosen> choose(QWidget* parent, Dialogs& dialogs, const QString& question) {
    const std::optional<QString> path = dialogs.chooseFile(fileFilter());
    if (!path)
        return std::nullopt;
    std::optional<table_reader::Outcome> read = readFile(parent, dialogs, *path, 0);
    if (!read)
        return std::nullopt;
    const QString fileName = QFileInfo(*path).fileName();
    // The sheet callback captures path and dialogs by reference. Both stay valid because the
    // dialog lives only inside this function.
    ListImportDialog dialog(
        std::move(*read), fileName,
        [&](int sheet) { return readFile(parent, dialogs, *path, sheet); }, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const list_import::Choice choice = dialog.choice();
    // build runs here on the UI thread with no control, so no progress is shown. withColumns is
    // true for every format except plain text.
    Chosen chosen{*path, list_import::build(dialog.source().table, choice),
                  dialog.source().format != table_reader::Format::Text};
    // An empty build ends the choice before the report is shown.
    if (chosen.built.entries == 0) {
        dialogs.messageBox(QStringLiteral("所选的列中没有可导入的条目。"), msgbox::kOk);
        return std::nullopt;
    }
    const QString report = list_import_report::text(
        fileName, table_reader::describe(dialog.source()), choice, chosen.built);
    if (dialogs.messageBox(report + QLatin1Char('\n') + question, msgbox::kOkCancel,
                           QStringLiteral("参与名单")) != msgbox::Answer::Ok)
        return std::nullopt;
    return chosen;
}

} // namespace list_choice

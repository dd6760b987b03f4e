/*
 * Drives the menu's import of a participant list into the current event. It refuses once a draw
 * has started. Otherwise it reads the chosen file, lets the operator pick columns, builds and
 * reports the list, writes it to the folder and reloads the engine's pool. Large files and large
 * tables are handled through background_task. After a write, reloadPool resets the next winner
 * number, updates the window's progress label, calls the optional after-reload callback and emits
 * listImported.
 */
#include "participants/ui/list_import_controller.h"

#include "draw/announcement.h"
#include "draw/draw_engine.h"
#include "participants/list_import_file.h"
#include "participants/list_import_report.h"
#include "participants/ui/background_task.h"
#include "participants/ui/list_import_dialog.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "platform/ui/window_owner.h"
#include "spreadsheet/table_reader.h"
#include "stage/ui/draw_window.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>

namespace {

QString fileFilter() {
    return QStringLiteral("参与名单 (*.xlsx *.csv *.txt)|*.xlsx;*.csv;*.txt|所有文件 (*)|*");
}

} // namespace

ListImportController::ListImportController(DrawWindow& window, DrawEngine& engine,
                                           const EventFolder& folder, Dialogs& dialogs,
                                           const WindowOwner& windows, QObject* parent)
    : QObject(parent), m_window(window), m_engine(engine), m_folder(folder), m_dialogs(dialogs),
      m_windows(windows) {
    // run is connected to the menu action, and the signal ignores its bool result.
    connect(window.menu().importList, &QAction::triggered, this, &ListImportController::run);
}

// The files say whether an earlier run started the event; this run's own draws are in memory.
std::optional<QString> ListImportController::startedReason() const {
    // Draws made in this run appear in the engine's results buffer and in its drawn counts for
    // each level before any file records them.
    if (!m_engine.results().buffer().trimmed().isEmpty())
        return QStringLiteral("已经抽出了中奖人");
    // Levels are 1-based and go up to DrawState::kLevels.
    for (int level = 1; level <= DrawState::kLevels; ++level) {
        if (m_engine.state().drawnCount(level) > 0)
            return QStringLiteral("已经抽出了中奖人");
    }
    return list_import_file::startedReason(m_folder);
}

std::optional<table_reader::Outcome> ListImportController::readFile(const QString& path,
                                                                    int sheet) {
    table_reader::Outcome read;
    const auto work = [&](const ReadControl& control) {
        read = table_reader::read(path, sheet, control);
    };
    if (QFileInfo(path).size() >= kProgressFromBytes)
        background_task::run(dialogParent(),
                             QStringLiteral("正在读取 %1 …").arg(QFileInfo(path).fileName()), work);
    else
        work({});
    if (read.status == table_reader::Outcome::Status::Failed)
        m_dialogs.messageBox(read.error, msgbox::kOk);
    if (!read.ok())
        return std::nullopt;
    return read;
}

// Prefers the owning window so that dialogs open over it, and falls back to the draw window when
// there is none.
QWidget* ListImportController::dialogParent() const {
    QWidget* owner = m_windows.owner();
    return owner ? owner : &m_window;
}

bool ListImportController::run() {
    if (const std::optional<QString> reason = startedReason()) {
        m_dialogs.messageBox(list_import_file::refusalText(*reason), msgbox::kOk);
        return false;
    }
    const std::optional<QString> path = m_dialogs.chooseFile(fileFilter());
    if (!path)
        return false;
    std::optional<table_reader::Outcome> read = readFile(*path, 0);
    if (!read)
        return false;
    const QString fileName = QFileInfo(*path).fileName();
    ListImportDialog dialog(
        std::move(*read), fileName, [this, &path](int sheet) { return readFile(*path, sheet); },
        dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // After a sheet switch, dialog.source() can hold a different sheet from the one read first.
    return confirmAndWrite(*path, dialog.source(), dialog);
}

bool ListImportController::confirmAndWrite(const QString& path, const table_reader::Outcome& read,
                                           const ListImportDialog& dialog) {
    const list_import::Choice choice = dialog.choice();
    list_import::Outcome built;
    const auto work = [&](const ReadControl& control) {
        built = list_import::build(read.table, choice, control);
    };
    // Building is gated by the row count, while reading was gated by the file size.
    if (read.table.rowCount() >= kProgressFromRows)
        background_task::run(dialogParent(), QStringLiteral("正在整理名单…"), work);
    else
        work({});
    // A cancelled build returns without any message.
    if (built.cancelled)
        return false;
    if (built.entries == 0) {
        m_dialogs.messageBox(QStringLiteral("所选的列中没有可导入的条目。"), msgbox::kOk);
        return false;
    }
    const QString report = list_import_report::text(QFileInfo(path).fileName(),
                                                    table_reader::describe(read), choice, built);
    if (m_dialogs.messageBox(report + QStringLiteral("\n确定用这些条目替换当前的参与名单吗？"),
                             msgbox::kOkCancel,
                             QStringLiteral("导入参与名单")) != msgbox::Answer::Ok)
        return false;
    list_import_file::Written written;
    QString error;
    // isTable(read) decides whether the columns record is written. For a plain text list, write
    // removes any old record instead.
    if (!list_import_file::write(m_folder, built, table_reader::isTable(read),
                                 QDateTime::currentDateTime(), &written, &error)) {
        m_dialogs.messageBox(QStringLiteral("参与名单未能写入：\r\n%1").arg(error), msgbox::kOk);
        return false;
    }
    // This runs only after a successful write, and the pool is loaded from the file just written.
    reloadPool(built.entries);
    m_dialogs.messageBox(
        QStringLiteral("参与名单已导入，共 %1 条。%2")
            .arg(m_engine.pool().count())
            .arg(written.keptList.isEmpty()
                     ? QString()
                     : QStringLiteral("\r\n原名单已保存为 %1。").arg(written.keptList)),
        msgbox::kOk, QStringLiteral("导入参与名单"));
    return true;
}

void ListImportController::reloadPool(qint64 entries) {
    m_engine.loadPool(m_folder.path(event_files::participantList()));
    // A new list starts numbering winners again from 1.
    m_engine.state().setNextWinnerNumber(1);
    TransparentLabel* progress = m_window.progressLabel();
    // The text goes through the code page and back, so the label shows what the code page can
    // hold. Its width is then measured on the encoded bytes by progressLine.
    const QByteArray text =
        codec::fromUnicode(QStringLiteral("参与名单 %1 条").arg(m_engine.pool().count()));
    progress->setText(codec::toUnicode(text));
    progress->resize(announce::progressLine(text).width, progress->height());
    // The callback is optional and is skipped when it is not set.
    if (m_afterReload)
        m_afterReload();
    emit listImported(int(entries));
}

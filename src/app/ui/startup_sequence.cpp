/*
 * Runs the draw window's start-up once, in a fixed order. It places and sizes the window, ends the
 * program when the participant list file is absent, clears leftover temporary files, and then
 * decides where the pool comes from: a usable crash record, saved progress, or the participant
 * list. The configuration is applied before the pool is loaded, and loading then runs in chunks
 * behind a please-wait window that names the pool's source. m_found carries the crash record from
 * offerRecovery to loadPool and is emptied at the end of run.
 */
#include "app/ui/startup_sequence.h"

#include "app/lifecycle_texts.h"
#include "app/ui/program_parts.h"
#include "app/ui/stage_look.h"
#include "app/ui/window_configuration.h"
#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "draw/list_signature.h"
#include "draw/results_log.h"
#include "event/progress_file.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/ui/image_button.h"
#include "platform/ui/window_owner.h"
#include "presentation/ui/loading_window.h"
#include "settings/ui/prize_panel_controller.h"
#include "settings/ui/prize_settings_panel.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"
#include "stage/ui/popup_menu.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/window_mode.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

StartupSequence::StartupSequence(const ProgramParts& parts, RecoveryRecorder& recovery)
    : m_parts(parts), m_recovery(recovery) {}

// Returns false only after asking the shell to end the program; the caller must not go on with the
// window then.
bool StartupSequence::run() {
    DrawWindow& window = m_parts.window;
    const Services services = m_parts.services;

    // The screen the operator chose for the show (the projector), when it is attached.
    window_mode::chooseStoredScreen(window, m_parts.config);
    stage_look::sizeToScreen(window);
    stage_look::showTitles(window, m_parts.config);
    stage_look::placeButtonHandle(window);
    // The hot keys and the rounded start and stop buttons come with the window itself.

    if (!files::fileExists(m_parts.folder.path(event_files::participantList()))) {
        services.dialogs.messageBox(lifecycle_texts::listMissing(), msgbox::kOk,
                                    lifecycle_texts::listMissingCaption());
        services.shell.endProgram(0);
        return false;
    }
    // Runs before any question is asked, so the recovery, progress and results files are read with
    // their folders already cleared of half-written temporaries.
    removeLeftoverTemporaries();
    const Source source = choosePoolSource();

    window_configuration::apply(m_parts);

    // The please-wait window shows on the same screen as the stage and stays open until every
    // remaining step below has run.
    LoadingWindow loading(LoadingWindow::loadingText());
    loading.setEventName(m_parts.folder.name());
    loading.setScreen(window.stageScreen());
    loading.showOver(m_parts.windows.owner());
    loadPool(source, loading);

    window.startButton()->setFocus(Qt::OtherFocusReason);
    m_parts.engine.state().setNextWinnerNumber(1);
    stage_look::loadBackground(window, m_parts.folder);
    fillLevelSelector();
    m_parts.config.setHidden();
    stage_look::applyDefaultLayout(window);
    stage_look::applyTitleHeights(window);
    m_parts.layoutController.restorePositions();
    loading.close();

    // A run restored from the crash record keeps that record; a run from saved progress or from
    // the list starts a new one.
    if (source != Source::Recovery)
        m_recovery.beginRun();
    m_found = {}; // the recorded pool is in the engine now
    return true;
}

// A write killed half-way leaves its temporary file beside the target; the target itself is
// whole (the old or the new version), so the leftovers only take room.
void StartupSequence::removeLeftoverTemporaries() {
    // The empty entry stands for the event folder itself, so the folder, its pictures subfolder
    // and its sounds subfolder are each cleaned once.
    const EventFolder& folder = m_parts.folder;
    for (const QString& sub :
         {QString(), event_files::picturesFolder(), event_files::soundsFolder()})
        files::removeLeftoverTemporaries(sub.isEmpty() ? folder.dir() : folder.path(sub));
}

// A Yes to the recovery question returns Recovery at once, and the resume question is never asked;
// without a progress file the list is the only source.
StartupSequence::Source StartupSequence::choosePoolSource() {
    if (offerRecovery())
        return Source::Recovery;
    if (!progress_file::exists(m_parts.folder))
        return Source::ParticipantList;
    // 否 puts every winner back into the pool, so with winners on record it is asked twice.
    for (;;) {
        const msgbox::Answer answer = m_parts.services.dialogs.messageBox(
            lifecycle_texts::resumeQuestion(), msgbox::kYesNoQuestion, lifecycle_texts::prompt());
        // Yes, or any other answer that is not No, such as closing the box, resumes from the
        // progress file. A No followed by a No in confirmFreshStart brings this same question
        // back.
        if (answer != msgbox::Answer::No)
            break; // only an explicit 否 can start afresh
        if (confirmFreshStart())
            return Source::ParticipantList; // 进度.txt stays for the next start
    }
    DrawEngine& engine = m_parts.engine;
    progress_file::restore(m_parts.config, engine.state(), engine.results());
    return Source::Progress;
}

// The winners are counted from the results file as it is on disk, not from the engine, whose
// results have not been restored at this point.
bool StartupSequence::confirmFreshStart() {
    Dialogs& dialogs = m_parts.services.dialogs;
    ResultsLog& results = m_parts.engine.results();
    const int winners = int(
        ResultsLog::winnerLines(files::readFileBytes(m_parts.folder.path(event_files::results())))
            .size());
    // With no winner lines there is nothing to keep, so the fresh start is accepted without a
    // second question.
    if (winners == 0)
        return true;
    const QString target = results.earlierFileTarget();
    // The question defaults to No; any answer but Yes returns false, and choosePoolSource asks the
    // resume question again.
    const msgbox::Answer answer =
        dialogs.messageBox(lifecycle_texts::restartQuestion(winners, QFileInfo(target).fileName()),
                           msgbox::kYesNoDefaultNo, lifecycle_texts::prompt());
    if (answer != msgbox::Answer::Yes)
        return false;
    QString error;
    // The earlier results go to target before the run starts; when that fails the warning is shown
    // and false sends the operator back to the resume question.
    if (!results.keepEarlierFileNow(&error, target)) {
        dialogs.messageBox(error, msgbox::kOkWarning, lifecycle_texts::prompt());
        return false;
    }
    dialogs.messageBox(lifecycle_texts::restartNotice(results.backupPath()), msgbox::kOk,
                       lifecycle_texts::prompt());
    return true;
}

bool StartupSequence::offerRecovery() {
    // The result is kept in m_found because loadPool restores the pool from it later in run.
    m_found = m_recovery.findRecord();
    Dialogs& dialogs = m_parts.services.dialogs;
    switch (m_found.status) {
    case RecoveryRecorder::Found::Status::None:
        return false;
    case RecoveryRecorder::Found::Status::Damaged:
        // A damaged record is reported with its reason and discarded, so the same question does
        // not come back at the next start; the start-up then goes on as if there were none.
        dialogs.messageBox(lifecycle_texts::recoveryDamaged(m_found.reason), msgbox::kOk,
                           lifecycle_texts::prompt());
        m_recovery.discard();
        return false;
    case RecoveryRecorder::Found::Status::Usable:
        break;
    }
    const msgbox::Answer answer =
        dialogs.messageBox(lifecycle_texts::recoveryQuestion(m_found.state.changedAt),
                           msgbox::kYesNoQuestion, lifecycle_texts::prompt());
    // A Yes keeps m_found for loadPool; any other answer discards the record and empties m_found
    // so that nothing restores from it.
    if (answer == msgbox::Answer::Yes)
        return true;
    m_recovery.discard();
    m_found = {};
    return false;
}

void StartupSequence::loadPool(Source source, LoadingWindow& loading) {
    DrawEngine& engine = m_parts.engine;
    // The pool is emptied first, so every source, including a refused binary list, starts from an
    // empty pool.
    engine.pool().clear();
    if (source == Source::Recovery) {
        showPoolOrigin(source, loading);
        QString error;
        const PrizeSettings& settings = m_parts.settings;
        // Maps a prize name from the record to the number of the first level with that name, using
        // the settings already applied by window_configuration::apply.
        const auto levelOf = [&settings](const QByteArray& name) {
            return settings.firstLevelNamed(name);
        };
        // A failed restore is only reported; the start-up goes on with whatever pool restore
        // produced.
        if (!m_recovery.restore(m_found, PoolFilter::fromSettings(settings), &error, levelOf))
            m_parts.services.dialogs.messageBox(
                QStringLiteral("恢复的抽奖结果未能写入抽奖结果文件：\r\n%1").arg(error));
        return;
    }
    const bool resumed = source == Source::Progress;
    const QString path =
        m_parts.folder.path(resumed ? event_files::progress() : event_files::participantList());
    if (!resumed && refuseBinaryList(path))
        return; // the pool stays empty; a list can still be imported from the menu
    // The progress file and the list are read by the same chunked loader, told apart only by the
    // origin passed here.
    engine.beginPoolLoad(path, resumed ? PoolLoader::Origin::OwnFile
                                       : PoolLoader::Origin::ParticipantList);
    // Called after beginPoolLoad, so the origin line reflects engine.listEncoding() for the file
    // just opened.
    showPoolOrigin(source, loading);
    // continuePoolLoad returns false while lines remain; each such round repaints the please-wait
    // window before the next chunk.
    while (!engine.continuePoolLoad(kLinesPerChunk))
        loading.keepPainted();
}

bool StartupSequence::refuseBinaryList(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty block, which is then judged by
    // list_signature::binaryReason like any other.
    const QByteArray start =
        file.open(QIODevice::ReadOnly) ? file.read(list_signature::kFirstBlock) : QByteArray();
    const std::optional<QString> reason = list_signature::binaryReason(start);
    if (!reason)
        return false;
    m_parts.services.dialogs.messageBox(lifecycle_texts::listNotText(*reason), msgbox::kOk,
                                        lifecycle_texts::listMissingCaption());
    return true;
}

// A wrong guess of the list's encoding must never go unnoticed: the please-wait window and the
// last line of the popup menu say how the pool was read.
void StartupSequence::showPoolOrigin(Source source, LoadingWindow& loading) {
    // Any source other than Progress or Recovery counts as the participant list.
    const auto origin = source == Source::Progress   ? lifecycle_texts::PoolOrigin::Progress
                        : source == Source::Recovery ? lifecycle_texts::PoolOrigin::Recovery
                                                     : lifecycle_texts::PoolOrigin::ParticipantList;
    const QString line = lifecycle_texts::poolOriginLine(origin, m_parts.engine.listEncoding() ==
                                                                     text_encoding::Encoding::Utf8);
    loading.setDetail(line);
    // The repaint and event processing make the new line visible before the long load; user input
    // is excluded so no click or key is handled during start-up.
    loading.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The same line stays in the popup menu after the please-wait window is closed.
    m_parts.window.menu().poolOrigin->setText(line);
}

void StartupSequence::fillLevelSelector() {
    DrawWindow& window = m_parts.window;
    const PrizeSettings& settings = m_parts.settings;
    PrizePanelController& panel = m_parts.prizePanel;
    // The selector is rebuilt from the offered names; its resulting text then picks the level
    // whose picture and quota are shown.
    panel.rebuildLevelSelector(settings.offeredNames());
    const QByteArray text = panel.levelSelectorText();
    // A result of 0 means no level has that name, so neither the picture nor the quota is touched.
    if (const int level = settings.firstLevelNamed(text)) {
        window.prizePicture()->showLevelPicture(m_parts.folder, level);
        m_parts.engine.refreshCurrentQuota(text);
    }
}

#include "app/ui/startup_sequence.h"

#include "app/lifecycle_texts.h"
#include "app/progress_file.h"
#include "app/ui/draw_program.h"
#include "app/ui/draw_window.h"
#include "app/ui/layout_editor.h"
#include "app/ui/popup_menu.h"
#include "app/ui/prize_panel_connector.h"
#include "app/ui/stage_look.h"
#include "app/ui/window_configuration.h"
#include "draw/draw_engine.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/ui/image_button.h"
#include "presentation/ui/loading_window.h"
#include "presentation/ui/prize_picture_box.h"
#include "settings/ui/prize_settings_panel.h"

#include <QAction>
#include <QCoreApplication>

StartupSequence::StartupSequence(DrawProgram& program, RecoveryRecorder& recovery)
    : m_program(program), m_recovery(recovery) {}

bool StartupSequence::run() {
    DrawWindow& window = m_program.window();
    const Services services = m_program.services();

    stage_look::sizeToScreen(window);
    stage_look::showTitles(window);
    stage_look::placeButtonHandle(window);
    // The hot keys and the rounded start and stop buttons come with the window itself.

    if (!files::fileExists(m_program.folder().path(DrawEngine::participantListName()))) {
        services.dialogs.messageBox(lifecycle_texts::listMissing(), msgbox::kOk,
                                    lifecycle_texts::listMissingCaption());
        services.shell.endProgram(0);
        return false;
    }
    removeLeftoverTemporaries();
    const Source source = choosePoolSource();

    window_configuration::apply(m_program);

    LoadingWindow loading(LoadingWindow::loadingText());
    loading.setEventName(m_program.folder().name());
    loading.showCentred();
    loadPool(source, loading);

    window.startButton()->setFocus(Qt::OtherFocusReason);
    m_program.engine().state().setNextWinnerNumber(1);
    stage_look::loadBackground(window);
    fillLevelSelector();
    window.config().setHidden();
    stage_look::applyDefaultLayout(window);
    stage_look::applyTitleHeights(window);
    m_program.layoutEditor().restorePositions();
    loading.close();

    if (source != Source::Recovery)
        m_recovery.beginRun();
    m_found = {}; // the recorded pool is in the engine now
    return true;
}

// A write killed half-way leaves its temporary file beside the target; the target itself is
// whole (the old or the new version), so the leftovers only take room.
void StartupSequence::removeLeftoverTemporaries() {
    const EventFolder& folder = m_program.folder();
    for (const QString& sub : {QString(), QStringLiteral("\\奖品图片"), QStringLiteral("\\wav")})
        files::removeLeftoverTemporaries(sub.isEmpty() ? folder.dir() : folder.path(sub));
}

StartupSequence::Source StartupSequence::choosePoolSource() {
    if (offerRecovery())
        return Source::Recovery;
    if (!progress_file::exists(m_program.folder()))
        return Source::ParticipantList;
    const int answer = m_program.services().dialogs.messageBox(
        lifecycle_texts::resumeQuestion(), msgbox::kYesNoQuestion, lifecycle_texts::prompt());
    if (answer != msgbox::kResultYes)
        return Source::ParticipantList; // 进度.txt stays for the next start
    DrawEngine& engine = m_program.engine();
    progress_file::restore(m_program.window().config(), engine.state(), engine.results());
    return Source::Progress;
}

bool StartupSequence::offerRecovery() {
    m_found = m_recovery.findRecord();
    Dialogs& dialogs = m_program.services().dialogs;
    switch (m_found.status) {
    case RecoveryRecorder::Found::Status::None:
        return false;
    case RecoveryRecorder::Found::Status::Damaged:
        dialogs.messageBox(lifecycle_texts::recoveryDamaged(m_found.reason), msgbox::kOk,
                           lifecycle_texts::prompt());
        m_recovery.discard();
        return false;
    case RecoveryRecorder::Found::Status::Usable:
        break;
    }
    const int answer =
        dialogs.messageBox(lifecycle_texts::recoveryQuestion(m_found.state.changedAt),
                           msgbox::kYesNoQuestion, lifecycle_texts::prompt());
    if (answer == msgbox::kResultYes)
        return true;
    m_recovery.discard();
    m_found = {};
    return false;
}

void StartupSequence::loadPool(Source source, LoadingWindow& loading) {
    DrawEngine& engine = m_program.engine();
    engine.pool().clear();
    if (source == Source::Recovery) {
        showPoolOrigin(source, loading);
        QString error;
        const PrizeSettings& settings = m_program.prizeSettings();
        const auto levelOf = [&settings](const QByteArray& name) {
            return settings.firstLevelNamed(name);
        };
        if (!m_recovery.restore(m_found, PoolFilter::fromSettings(settings), &error, levelOf))
            m_program.services().dialogs.messageBox(
                QStringLiteral("恢复的抽奖结果未能写入抽奖结果文件：\r\n%1").arg(error));
        return;
    }
    const bool resumed = source == Source::Progress;
    const QString path = m_program.folder().path(resumed ? progress_file::fileName()
                                                         : DrawEngine::participantListName());
    engine.beginPoolLoad(path, resumed ? PoolLoader::Origin::OwnFile
                                       : PoolLoader::Origin::ParticipantList);
    showPoolOrigin(source, loading);
    while (!engine.continuePoolLoad(kLinesPerChunk))
        loading.keepPainted();
}

// A wrong guess of the list's encoding must never go unnoticed: the please-wait window and the
// last line of the popup menu say how the pool was read.
void StartupSequence::showPoolOrigin(Source source, LoadingWindow& loading) {
    const auto origin = source == Source::Progress   ? lifecycle_texts::PoolOrigin::Progress
                        : source == Source::Recovery ? lifecycle_texts::PoolOrigin::Recovery
                                                     : lifecycle_texts::PoolOrigin::ParticipantList;
    const QString line = lifecycle_texts::poolOriginLine(
        origin, m_program.engine().listEncoding() == listenc::Encoding::Utf8);
    loading.setDetail(line);
    loading.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (QAction* entry = popup_menu::poolOriginEntry(m_program.window().popupMenu()))
        entry->setText(line);
}

void StartupSequence::fillLevelSelector() {
    DrawWindow& window = m_program.window();
    const PrizeSettings& settings = m_program.prizeSettings();
    PrizePanelConnector& panel = m_program.prizePanel();
    panel.rebuildLevelSelector(settings.offeredNames());
    const QByteArray text = panel.levelSelectorText();
    if (const int level = settings.firstLevelNamed(text)) {
        window.prizePicture()->setPictureBytes(
            files::readFileBytes(panel.panel().picturePath(level)));
        m_program.engine().refreshCurrentQuota(text);
    }
}

#include "app/ui/draw_program.h"

#include "app/lifecycle_texts.h"
#include "app/ui/lifecycle.h"
#include "console/ui/blackout.h"
#include "console/ui/console_controller.h"
#include "console/ui/console_window.h"
#include "console/ui/status_panel.h"
#include "draw/draw_engine.h"
#include "draw/ui/draw_cycle.h"
#include "event/recovery_recorder.h"
#include "participants/ui/list_import_controller.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "presentation/ui/celebration_controller.h"
#include "remote/ui/remote_controller.h"
#include "results/ui/forfeit_controller.h"
#include "results/ui/results_export_controller.h"
#include "results/ui/results_window_controller.h"
#include "settings/ui/appearance_controller.h"
#include "settings/ui/font_controller.h"
#include "settings/ui/initialisation_controller.h"
#include "settings/ui/prize_panel_controller.h"
#include "settings/ui/title_controller.h"
#include "stage/ui/announcement_area.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

DrawProgram::DrawProgram(const EventFolder& folder, Services given)
    : m_folder(folder), m_config(m_folder.path(event_files::configuration())),
      m_commandDialogs(given.dialogs), m_services{m_commandDialogs, given.clock, given.sound,
                                                  given.printer, given.shell},
      m_libraryRandom(given.clock),
      m_engine(std::make_unique<DrawEngine>(m_prizeSettings, m_folder, m_services.clock)),
      m_window(std::make_unique<DrawWindow>()) {
    m_windowOwner.setOwner(m_window.get());
    m_celebration = CelebrationController::overDrawWindow(
        *m_window, [this] { return m_prizeSettings.flag(PrizeSettings::Flag::DisableEffects); },
        m_libraryRandom);
    m_prizePanel = std::make_unique<PrizePanelController>(
        *m_window, m_prizeSettings, *m_celebration, m_config, m_folder, m_services);
    m_prizePanel->setDrawState(&m_engine->state());
    m_prizePanel->setWindowOwner(&m_windowOwner);
    m_resultsWindow = std::make_unique<ResultsWindowController>(*m_window, m_config, m_services);
    m_resultsWindow->setResultsLog(&m_engine->results());
    m_layoutController = std::make_unique<LayoutController>(*m_window, m_config);
    m_drawCycle = std::make_unique<DrawCycle>(*m_window, *m_engine, *m_celebration, m_config,
                                              m_folder, m_services);
    m_lifecycle = std::make_unique<Lifecycle>(parts());
    // The crash-recovery record runs ahead of the screen and the results file.
    // The console shows how the last write went.
    const auto recordAhead = [this](QString* error) {
        const bool ok = m_lifecycle->recovery().recordAhead(error);
        if (m_console)
            m_console->noteRecoveryWrite(ok, error ? *error : QString());
        return ok;
    };
    m_drawCycle->setRecordAhead(recordAhead);
    m_initialisation = std::make_unique<InitialisationController>(*m_window, m_prizeSettings,
                                                                  m_config, m_folder, m_services);
    m_initialisation->setResultsLog(&m_engine->results());
    for (const QString& name : RecoveryRecorder::fileNames())
        m_initialisation->addFileToRemove(name);
    m_resultsExport = std::make_unique<ResultsExportController>(*m_window, m_engine->results(),
                                                                m_config, m_folder, m_services);
    m_fonts = std::make_unique<FontController>(*m_window, m_config, m_services.dialogs,
                                               m_engine->state());
    m_appearance = std::make_unique<AppearanceController>(*m_window, m_prizeSettings, m_config,
                                                          m_folder, m_services.dialogs);
    new TitleController(*m_window, m_config, m_services.dialogs); // a child of the window
    m_forfeit = std::make_unique<ForfeitController>(*m_window, *m_engine, m_services.dialogs);
    m_forfeit->setRecordAhead(recordAhead);
    attachListImport();
    attachConsole();
    attachRemote();
    keepDialogsOffTheWinners();
}

void DrawProgram::attachConsole() {
    m_console = std::make_unique<ConsoleController>(ConsoleController::Parts{
        *m_window, *m_drawCycle, *m_engine, m_prizeSettings, *m_forfeit, m_config, m_folder});
    m_windowOwner.setOperatorSurface(&m_console->window());
}

// The network service runs the console's own actions, so a command from a phone meets the
// same rules as the operator's click or the clicker's key. Its entry and status line sit in
// the console.
void DrawProgram::attachRemote() {
    ConsoleController& console = *m_console;
    ShowCommands commands{
        [&console](int level) { console.chooseLevel(level); },
        [&console] { console.levelUp(); },
        [&console] { return console.blackout().isActive(); },
        [&console] { console.blackout().toggle(); },
    };
    m_remote = std::make_unique<RemoteController>(
        RemoteController::Parts{*m_window, *m_drawCycle, *m_engine, m_prizeSettings, *m_forfeit,
                                m_commandDialogs, std::move(commands)});
    QObject::connect(&console.blackout(), &Blackout::activeChanged, m_remote.get(),
                     &RemoteController::stateChanged);
    ConsoleWindow& window = console.window();
    if (auto* screens = window.menuBar()->findChild<QMenu*>(QStringLiteral("consoleMenuScreens")))
        screens->addAction(m_remote->openAction());
    StatusPanel* status = window.status();
    status->showLinks(m_remote->statusLine());
    QObject::connect(m_remote.get(), &RemoteController::statusLineChanged, status,
                     &StatusPanel::showLinks);
}

// A message raised during a draw (a full disk) must not cover the winners on the projector.
// While the console is shown the dialogs open over it instead, on the operator's screen.
void DrawProgram::keepDialogsOffTheWinners() {
    m_services.dialogs.keepClearOf([this] {
        QList<QRect> area;
        const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
        for (const QRect& rect : announcement_area::textRegion(*m_window))
            area.append(rect.translated(origin));
        return area;
    });
}

// An imported list replaces the pool before the event starts: the crash-recovery record starts
// again on the new pool, and the menu says how the list was read.
void DrawProgram::attachListImport() {
    m_listImport = std::make_unique<ListImportController>(*m_window, *m_engine, m_folder,
                                                          m_services.dialogs, m_windowOwner);
    m_listImport->setAfterReload([this] {
        m_lifecycle->recovery().beginRun();
        m_window->menu().poolOrigin->setText(lifecycle_texts::poolOriginLine(
            lifecycle_texts::PoolOrigin::ParticipantList,
            m_engine->listEncoding() == text_encoding::Encoding::Utf8));
    });
}

ProgramParts DrawProgram::parts() {
    return {m_folder,  m_config,      m_services,    m_prizeSettings,    *m_engine,
            *m_window, m_windowOwner, *m_prizePanel, *m_layoutController};
}

// Controllers go first: they refer to the window.
DrawProgram::~DrawProgram() {
    m_services.dialogs.keepClearOf({});
    m_remote.reset();
    // The console stops being the operator surface first: what it holds goes back to the window.
    m_windowOwner.setOperatorSurface(nullptr);
    m_console.reset();
    m_listImport.reset();
    m_lifecycle.reset();
    m_resultsWindow.reset();
    m_initialisation.reset();
    m_layoutController.reset();
    m_drawCycle.reset();
    m_prizePanel.reset();
    m_celebration.reset();
}

#include "app/ui/draw_program.h"

#include "app/lifecycle_texts.h"
#include "app/recovery_recorder.h"
#include "app/ui/lifecycle.h"
#include "draw/draw_engine.h"
#include "draw/ui/draw_cycle.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "results/ui/forfeit_command.h"
#include "results/ui/list_import_command.h"
#include "results/ui/records_connector.h"
#include "results/ui/results_export.h"
#include "settings/ui/appearance_commands.h"
#include "settings/ui/font_commands.h"
#include "settings/ui/prize_panel_connector.h"
#include "settings/ui/title_inputs.h"
#include "stage/ui/announcement_area.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_editor.h"

#include <QAction>

DrawProgram::DrawProgram(const EventFolder& folder, Services services)
    : m_folder(folder), m_config(m_folder.path(event_files::configuration())), m_services(services),
      m_libraryRandom(services.clock),
      m_engine(std::make_unique<DrawEngine>(m_prizeSettings, m_folder, services.clock)),
      m_window(std::make_unique<DrawWindow>()) {
    m_prizePanel = std::make_unique<PrizePanelConnector>(
        *m_window, m_prizeSettings, m_libraryRandom, m_config, m_folder, services);
    m_prizePanel->setDrawState(&m_engine->state());
    m_records = std::make_unique<RecordsConnector>(*m_window, m_prizeSettings, m_config, m_folder,
                                                   services);
    m_records->setResultsLog(&m_engine->results());
    m_layoutEditor = std::make_unique<LayoutEditor>(*m_window, m_config);
    m_drawCycle = std::make_unique<DrawCycle>(*m_window, *m_engine, m_prizePanel->celebration(),
                                              m_config, m_folder, services);
    m_lifecycle = std::make_unique<Lifecycle>(parts());
    // The crash-recovery record runs ahead of the screen and the results file.
    const auto recordAhead = [this](QString* error) {
        return m_lifecycle->recovery().recordAhead(error);
    };
    m_drawCycle->setRecordAhead(recordAhead);
    for (const QString& name : RecoveryRecorder::fileNames())
        m_records->addFileToRemoveOnInitialisation(name);
    m_resultsExport = std::make_unique<ResultsExport>(*m_window, m_engine->results(), m_config,
                                                      m_folder, services);
    m_fontCommands =
        std::make_unique<FontCommands>(*m_window, m_config, services.dialogs, m_engine->state());
    m_appearance = std::make_unique<AppearanceCommands>(*m_window, m_prizeSettings, m_config,
                                                        m_folder, services.dialogs);
    new TitleInputs(*m_window, m_config, services.dialogs); // a child of the window
    m_forfeit = std::make_unique<ForfeitCommand>(*m_window, *m_engine, services.dialogs);
    m_forfeit->setRecordAhead(recordAhead);
    attachListImport();
    keepDialogsOffTheWinners();
}

// A message raised during a draw (a full disk) must not cover the winners on the projector.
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
    m_listImport =
        std::make_unique<ListImportCommand>(*m_window, *m_engine, m_folder, m_services.dialogs);
    m_listImport->setAfterReload([this] {
        m_lifecycle->recovery().beginRun();
        m_window->menu().poolOrigin->setText(
            lifecycle_texts::poolOriginLine(lifecycle_texts::PoolOrigin::ParticipantList,
                                            m_engine->listEncoding() == listenc::Encoding::Utf8));
    });
}

ProgramParts DrawProgram::parts() {
    return {m_folder,  m_config,  m_services,    m_prizeSettings,
            *m_engine, *m_window, *m_prizePanel, *m_layoutEditor};
}

// Controllers go first: they refer to the window.
DrawProgram::~DrawProgram() {
    m_services.dialogs.keepClearOf({});
    m_listImport.reset();
    m_lifecycle.reset();
    m_records.reset();
    m_layoutEditor.reset();
    m_drawCycle.reset();
    m_prizePanel.reset();
}

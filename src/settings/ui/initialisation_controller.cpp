/*
 * Runs an initialisation from the popup menu. Each run builds a new InitialisationCommand and
 * hands it the extra files registered through addFileToRemove. When a results log is set, the
 * command also gets that log's in-memory buffer. The command then runs with values taken from the
 * settings and from the titles as currently shown.
 */
#include "settings/ui/initialisation_controller.h"

#include "draw/results_log.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "settings/initialisation.h"
#include "settings/initialisation_command.h"
#include "stage/ui/draw_window.h"

#include <QAction>

InitialisationController::InitialisationController(DrawWindow& window, PrizeSettings& settings,
                                                   ConfigFile& config, const EventFolder& folder,
                                                   Services services, QObject* parent)
    : QObject(parent), m_window(window), m_settings(settings), m_config(config), m_folder(folder),
      m_services(services) {
    connect(window.menu().initialise, &QAction::triggered, this,
            &InitialisationController::initialise);
}

void InitialisationController::addFileToRemove(const QString& relativeName) {
    // Names accumulate for every later run, and duplicates are kept as given.
    m_extraFiles << relativeName;
}

bool InitialisationController::initialise() {
    InitialisationCommand command(m_services, m_config, m_folder);
    for (const QString& name : m_extraFiles)
        command.addFileToRemove(name);
    // When no log is set, the command gets no in-memory results.
    if (m_log)
        command.setResultsInMemory(m_log->buffer());
    return command.run(InitialisationValues::from(m_settings,
                                                  codec::fromUnicode(m_window.mainTitle()->text()),
                                                  codec::fromUnicode(m_window.subtitle()->text())));
}

/*
 * Wires the draw window's menu entries and its results request to the results window and to the
 * reset command. The results window is a modal dialog that lives on the stack of
 * openResultsWindow. While exec runs, m_open points at it, so a second open is refused and F1 can
 * close the open one. Initialisation builds a command that also removes the extra files and
 * carries the log's buffer when a log is set, then runs it with the current prize settings and the
 * titles as displayed.
 */
#include "results/ui/records_connector.h"

#include "config/config_file.h"
#include "draw/results_log.h"
#include "platform/event_folder.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "results/ui/results_window.h"
#include "settings/initialisation.h"
#include "settings/initialisation_command.h"
#include "stage/ui/draw_window.h"

#include <QAction>

RecordsConnector::RecordsConnector(DrawWindow& window, PrizeSettings& settings, ConfigFile& config,
                                   const EventFolder& folder, Services services, QObject* parent)
    : QObject(parent), m_window(window), m_settings(settings), m_config(config), m_folder(folder),
      m_services(services) {
    connect(window.menu().viewResults, &QAction::triggered, this,
            &RecordsConnector::openResultsWindow);
    connect(window.menu().initialise, &QAction::triggered, this, &RecordsConnector::initialise);
    connect(&window, &DrawWindow::resultsRequested, this, &RecordsConnector::toggleResultsWindow);
}

RecordsConnector::~RecordsConnector() = default;

void RecordsConnector::addFileToRemoveOnInitialisation(const QString& relativeName) {
    m_extraFiles << relativeName;
}

void RecordsConnector::openResultsWindow() {
    // m_open is a QPointer, so it turns null when the stack window below is destroyed at the end
    // of this method; while it is set, that window's exec has not returned yet.
    if (m_open)
        return;
    ResultsWindow results(m_config, m_services, m_window.mainTitle()->text(),
                          m_log ? m_log->buffer() : QByteArray(), &m_window);
    m_open = &results;
    results.exec();
    // The draw window takes the keyboard back at once, so the next F1 or space works without
    // a click on it first.
    m_window.raise();
    m_window.activateWindow();
}

void RecordsConnector::toggleResultsWindow() {
    if (m_open)
        m_open->close();
    else
        openResultsWindow();
}

bool RecordsConnector::initialise() {
    InitialisationCommand command(m_services, m_config, m_folder);
    // Extra files are removed on top of the command's own ones, in the order they were added.
    for (const QString& name : m_extraFiles)
        command.addFileToRemove(name);
    if (m_log)
        command.setResultsInMemory(m_log->buffer());
    return command.run(InitialisationValues::from(m_settings,
                                                  codec::fromUnicode(m_window.mainTitle()->text()),
                                                  codec::fromUnicode(m_window.subtitle()->text())));
}

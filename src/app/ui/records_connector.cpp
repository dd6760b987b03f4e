/*
 * Links the draw window to the results window and to initialisation. The 查看抽奖结果 entry opens the
 * results window modally over the draw window, the window's resultsRequested signal toggles it,
 * and 软件初始化 runs an initialisation command that also removes every file registered through
 * addFileToRemoveOnInitialisation. m_open points at the results window while it is shown, so a
 * second open request does nothing.
 */
#include "app/ui/records_connector.h"

#include "app/ui/draw_window.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "results/results_log.h"
#include "results/ui/results_window.h"
#include "settings/initialisation.h"
#include "settings/initialisation_command.h"

#include <QAction>

RecordsConnector::RecordsConnector(DrawWindow& window, PrizeSettings& settings, QObject* parent)
    : QObject(parent), m_window(window), m_settings(settings) {
    if (QAction* entry = window.menuAction(QStringLiteral("查看抽奖结果")))
        connect(entry, &QAction::triggered, this, &RecordsConnector::openResultsWindow);
    if (QAction* entry = window.menuAction(QStringLiteral("软件初始化")))
        connect(entry, &QAction::triggered, this, &RecordsConnector::initialise);
    connect(&window, &DrawWindow::resultsRequested, this, &RecordsConnector::toggleResultsWindow);
}

RecordsConnector::~RecordsConnector() = default;

void RecordsConnector::addFileToRemoveOnInitialisation(const QString& relativeName) {
    m_extraFiles << relativeName;
}

void RecordsConnector::openResultsWindow() {
    if (m_open)
        return;
    // The results window gets the current main title and the log buffer, or an empty buffer when
    // there is no log.
    ResultsWindow results(m_window.config(), m_window.services(), m_window.mainTitle()->text(),
                          m_log ? m_log->buffer() : QByteArray(), &m_window);
    m_open = &results;
    // exec blocks until the window closes; a toggle request that arrives through the event loop in
    // the meantime closes it through m_open.
    results.exec();
}

void RecordsConnector::toggleResultsWindow() {
    if (m_open)
        m_open->close();
    else
        openResultsWindow();
}

bool RecordsConnector::initialise() {
    InitialisationCommand command(m_window.services(), m_window.config(), m_window.folder());
    // Registered files are added in the order they were registered.
    for (const QString& name : m_extraFiles)
        command.addFileToRemove(name);
    // Both titles are converted from Unicode back to the stored encoding and passed in with the
    // prize settings.
    return command.run(InitialisationValues::from(m_settings,
                                                  codec::fromUnicode(m_window.mainTitle()->text()),
                                                  codec::fromUnicode(m_window.subtitle()->text())));
}

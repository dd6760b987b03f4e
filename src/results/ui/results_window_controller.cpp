/*
 * Wires the draw window's results menu entry and its resultsRequested signal to a modal results
 * window built on demand from the main title and the results log. A guarded pointer to the open
 * window lets toggling close it or open a new one, and focus returns to the draw window once the
 * modal loop ends.
 */
#include "results/ui/results_window_controller.h"

#include "config/config_file.h"
#include "draw/results_log.h"
#include "platform/ui/transparent_label.h"
#include "results/ui/results_window.h"
#include "stage/ui/draw_window.h"

#include <QAction>

ResultsWindowController::ResultsWindowController(DrawWindow& window, ConfigFile& config,
                                                 Services services, QObject* parent)
    : QObject(parent), m_window(window), m_config(config), m_services(services) {
    connect(window.menu().viewResults, &QAction::triggered, this,
            &ResultsWindowController::openResultsWindow);
    connect(&window, &DrawWindow::resultsRequested, this,
            &ResultsWindowController::toggleResultsWindow);
}

ResultsWindowController::~ResultsWindowController() = default;

void ResultsWindowController::openResultsWindow() {
    if (m_open)
        return;
    ResultsWindow results(m_config, m_services, m_window.mainTitle()->text(),
                          m_log ? m_log->buffer() : QByteArray(), &m_window);
    // m_open is a QPointer, so it becomes null when the window on this stack frame is destroyed at
    // return; a second call while one is open does nothing.
    m_open = &results;
    results.exec();
    // The draw window takes the keyboard back at once, so the next F1 or space works without
    // a click on it first.
    m_window.raise();
    m_window.activateWindow();
}

void ResultsWindowController::toggleResultsWindow() {
    // Closing the window hides it, which ends exec() inside openResultsWindow; that call then
    // raises the draw window.
    if (m_open)
        m_open->close();
    else
        openResultsWindow();
}

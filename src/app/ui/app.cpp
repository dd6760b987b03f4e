#include "app/ui/app.h"

#include "app/ui/cjk_fonts.h"
#include "app/ui/draw_window.h"
#include "app/ui/prize_panel_connector.h"
#include "app/ui/stage_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

App::App(const EventFolder& folder)
    : m_window(std::make_unique<DrawWindow>(
          folder, Services{m_dialogs, m_clock, m_sound, m_printer, m_shell})) {
    m_dialogs.setOwner(m_window.get());
    m_prizePanel =
        std::make_unique<PrizePanelConnector>(*m_window, m_prizeSettings, m_libraryRandom);
}

App::~App() = default;

void App::prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Sortilo"));
    cjk_fonts::install();
    // Qt's own dialogs (files, fonts, colours) speak Chinese like the rest of the program.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

void App::start() {
    stage_look::applyInitialLook(*m_window);
    // Without a window manager only the geometry makes the window cover the screen; with one,
    // the full-screen state also hides panels and task bars.
    m_window->showFullScreen();
    m_window->activateWindow();
    m_window->raise();
}

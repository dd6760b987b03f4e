#include "app/ui/app.h"

#include "app/ui/cjk_fonts.h"
#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "console/ui/console_controller.h"
#include "console/ui/console_window.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "stage/ui/draw_window.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

App::App(const EventFolder& folder)
    : m_program(std::make_unique<DrawProgram>(
          folder, Services{m_dialogs, m_clock, m_sound, m_printer, m_shell})) {
    // While the console is up, every dialog opens over it and never on the projector.
    m_dialogs.useWindowOwner(&m_program->windowOwner());
    m_printer.useWindowOwner(&m_program->windowOwner());
}

DrawWindow& App::window() {
    return m_program->window();
}

App::~App() = default;

void App::prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Sortilo"));
    // The menu entry the desktop shows this program's windows under.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sortilo.Sortilo"));
    QIcon icon;
    for (const int size : {32, 64, 256})
        icon.addFile(QStringLiteral(":/icons/sortilo-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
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
    // On an extended desktop the console comes first, so that even the start-up questions
    // (resume, recovery) open on the operator's screen.
    m_program->console().openForSeveralScreens();
    if (!m_program->lifecycle().start())
        return; // the program has ended
    // The start-up gave the hidden window its size mode (full screen or windowed).
    window().show();
    window().activateWindow();
    window().raise();
    // The operator goes on working in the console; the show only shows.
    if (m_program->console().window().isVisible())
        m_program->console().window().activateWindow();
}

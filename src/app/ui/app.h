#pragma once

#include "draw/prize_settings.h"
#include "platform/event_folder.h"
#include "platform/library_random.h"
#include "platform/ui/qt_clock.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui/qt_shell.h"
#include "platform/ui/qt_sound.h"

#include <memory>

class DrawWindow;
class PrizePanelConnector;

// The program: the platform services and the draw window with everything attached to it.
// Feature controllers are created here, after the window, and connect to its controls, menu
// entries and signals.
class App {
  public:
    explicit App(const EventFolder& folder);
    ~App();

    // Chinese texts and fonts for the whole program; call once after the QApplication exists.
    static void prepareApplication();

    DrawWindow& window() { return *m_window; }
    PrizeSettings& prizeSettings() { return m_prizeSettings; }
    PrizePanelConnector& prizePanel() { return *m_prizePanel; }

    // Gives the window its start-up look and shows it over the whole screen.
    void start();

  private:
    QtDialogs m_dialogs;
    QtClock m_clock;
    QtSound m_sound;
    QtPrinter m_printer;
    QtShell m_shell;
    // The live settings outlive the window, whose panel edits them.
    PrizeSettings m_prizeSettings;
    LibraryRandom m_libraryRandom{m_clock};
    std::unique_ptr<DrawWindow> m_window;
    std::unique_ptr<PrizePanelConnector> m_prizePanel;
};

#pragma once

#include "platform/event_folder.h"
#include "platform/ui/qt_clock.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui/qt_shell.h"
#include "platform/ui/qt_sound.h"

#include <memory>

class DrawProgram;
class DrawWindow;

// The program as it runs: the Qt implementations of the platform services and the DrawProgram
// built on them, which makes the draw window and attaches the feature controllers to it.
class App {
  public:
    explicit App(const EventFolder& folder);
    ~App();

    // Chinese texts and fonts for the whole program; call once after the QApplication exists.
    static void prepareApplication();

    DrawWindow& window();

    // Runs the start-up sequence and shows the window; when the start-up ended the program
    // (no participant list), nothing is shown.
    void start();

  private:
    QtDialogs m_dialogs;
    QtClock m_clock;
    QtSound m_sound;
    QtPrinter m_printer;
    QtShell m_shell;
    std::unique_ptr<DrawProgram> m_program;
};

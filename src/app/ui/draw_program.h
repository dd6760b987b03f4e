#pragma once

#include "app/ui/program_parts.h"
#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "platform/event_folder.h"
#include "platform/library_random.h"
#include "platform/services.h"
#include "platform/ui/window_owner.h"
#include "remote/command_dialogs.h"

#include <memory>

class AppearanceController;
class DrawCycle;
class DrawEngine;
class CelebrationController;
class ConsoleController;
class DrawWindow;
class InitialisationController;
class LayoutController;
class ListImportController;
class Lifecycle;
class FontController;
class ForfeitController;
class PrizePanelController;
class RemoteController;
class ResultsWindowController;
class ResultsExportController;

// Everything the program is made of, given its event folder and its services: the live prize
// settings, the draw engine and the draw window with the feature controllers attached to it.
// The program builds it with the Qt services; tests build the same thing with fakes.
// Feature controllers are members here, created after the window, and connect to its controls,
// menu entries and signals.
class DrawProgram {
  public:
    DrawProgram(const EventFolder& folder, Services services);
    ~DrawProgram();
    DrawProgram(const DrawProgram&) = delete;
    DrawProgram& operator=(const DrawProgram&) = delete;

    const EventFolder& folder() const { return m_folder; }
    // peizhi.a, the one configuration file of the event, for every part that reads or writes it.
    ConfigFile& config() { return m_config; }
    Services services() const { return m_services; }
    // Where dialogs and the program's own windows open: over the console while it is shown,
    // else over the draw window.
    WindowOwner& windowOwner() { return m_windowOwner; }
    PrizeSettings& prizeSettings() { return m_prizeSettings; }
    LibraryRandom& libraryRandom() { return m_libraryRandom; }
    DrawEngine& engine() { return *m_engine; }
    DrawWindow& window() { return *m_window; }
    // The fireworks after a draw, over the window.
    CelebrationController& celebration() { return *m_celebration; }
    PrizePanelController& prizePanel() { return *m_prizePanel; }
    InitialisationController& initialisation() { return *m_initialisation; }
    ResultsWindowController& resultsWindow() { return *m_resultsWindow; }
    LayoutController& layoutController() { return *m_layoutController; }
    // Start-up, exit and the crash-recovery record (lifecycle().recovery()).
    Lifecycle& lifecycle() { return *m_lifecycle; }
    ForfeitController& forfeit() { return *m_forfeit; }
    DrawCycle& drawCycle() { return *m_drawCycle; }
    // The operator's console (opened with "操作台", or by itself on two screens).
    ConsoleController& console() { return *m_console; }
    // The network service: the phone remote and the live page ("遥控与直播…", --remote).
    RemoteController& remote() { return *m_remote; }
    // The program's dialogs, through which a command from the network learns of a refusal.
    CommandDialogs& commandDialogs() { return m_commandDialogs; }
    // What the start-up and exit sequences work on.
    ProgramParts parts();

  private:
    void attachListImport();
    void attachConsole();
    void attachRemote();
    void keepDialogsOffTheWinners();

    EventFolder m_folder;
    ConfigFile m_config;
    CommandDialogs m_commandDialogs; // the given dialogs, as every part gets them
    Services m_services;
    WindowOwner m_windowOwner;
    // The live settings outlive the window, whose panel edits them.
    PrizeSettings m_prizeSettings;
    LibraryRandom m_libraryRandom;
    std::unique_ptr<DrawEngine> m_engine;
    std::unique_ptr<DrawWindow> m_window;
    std::unique_ptr<CelebrationController> m_celebration;
    std::unique_ptr<PrizePanelController> m_prizePanel;
    std::unique_ptr<ResultsWindowController> m_resultsWindow;
    std::unique_ptr<InitialisationController> m_initialisation;
    std::unique_ptr<LayoutController> m_layoutController;
    std::unique_ptr<Lifecycle> m_lifecycle;
    // The controllers of the popup menu's entries.
    std::unique_ptr<ResultsExportController> m_resultsExport;
    std::unique_ptr<FontController> m_fonts;
    std::unique_ptr<AppearanceController> m_appearance;
    std::unique_ptr<ForfeitController> m_forfeit;
    std::unique_ptr<ListImportController> m_listImport;
    std::unique_ptr<DrawCycle> m_drawCycle;
    std::unique_ptr<ConsoleController> m_console;
    std::unique_ptr<RemoteController> m_remote;
};

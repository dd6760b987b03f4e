#pragma once

#include "app/ui/program_parts.h"
#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "platform/event_folder.h"
#include "platform/library_random.h"
#include "platform/services.h"

#include <memory>

class AppearanceCommands;
class DrawCycle;
class DrawEngine;
class DrawWindow;
class LayoutEditor;
class ListImportCommand;
class Lifecycle;
class FontCommands;
class ForfeitCommand;
class PrizePanelConnector;
class RecordsConnector;
class ResultsExport;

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
    PrizeSettings& prizeSettings() { return m_prizeSettings; }
    LibraryRandom& libraryRandom() { return m_libraryRandom; }
    DrawEngine& engine() { return *m_engine; }
    DrawWindow& window() { return *m_window; }
    PrizePanelConnector& prizePanel() { return *m_prizePanel; }
    RecordsConnector& records() { return *m_records; }
    LayoutEditor& layoutEditor() { return *m_layoutEditor; }
    // Start-up, exit and the crash-recovery record (lifecycle().recovery()).
    Lifecycle& lifecycle() { return *m_lifecycle; }
    ForfeitCommand& forfeit() { return *m_forfeit; }
    DrawCycle& drawCycle() { return *m_drawCycle; }
    // What the start-up and exit sequences work on.
    ProgramParts parts();

  private:
    void attachListImport();
    void keepDialogsOffTheWinners();

    EventFolder m_folder;
    ConfigFile m_config;
    Services m_services;
    // The live settings outlive the window, whose panel edits them.
    PrizeSettings m_prizeSettings;
    LibraryRandom m_libraryRandom;
    std::unique_ptr<DrawEngine> m_engine;
    std::unique_ptr<DrawWindow> m_window;
    std::unique_ptr<PrizePanelConnector> m_prizePanel;
    std::unique_ptr<RecordsConnector> m_records;
    std::unique_ptr<LayoutEditor> m_layoutEditor;
    std::unique_ptr<Lifecycle> m_lifecycle;
    // The popup menu's commands.
    std::unique_ptr<ResultsExport> m_resultsExport;
    std::unique_ptr<FontCommands> m_fontCommands;
    std::unique_ptr<AppearanceCommands> m_appearance;
    std::unique_ptr<ForfeitCommand> m_forfeit;
    std::unique_ptr<ListImportCommand> m_listImport;
    std::unique_ptr<DrawCycle> m_drawCycle;
};

#pragma once

#include "platform/services.h"

class ConfigFile;
class DrawEngine;
class DrawWindow;
class EventFolder;
class LayoutController;
class PrizePanelController;
class PrizeSettings;
class WindowOwner;

// The parts of the program that the start-up and exit sequences work on. The composition
// (DrawProgram) owns them and hands them over, so the sequences never depend on it.
struct ProgramParts {
    const EventFolder& folder;
    ConfigFile& config;
    Services services;
    PrizeSettings& settings;
    DrawEngine& engine;
    DrawWindow& window;
    const WindowOwner& windows;
    PrizePanelController& prizePanel;
    LayoutController& layoutController;
};

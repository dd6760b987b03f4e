#pragma once

class Clock;
class Dialogs;
class Printer;
class Shell;
class Sound;

// The operating-system services a window needs, handed in through its constructor.
struct Services {
    Dialogs& dialogs;
    Clock& clock;
    Sound& sound;
    Printer& printer;
    Shell& shell;
};

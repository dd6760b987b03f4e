#pragma once

#include "platform/event_folder.h"

#include <QObject>

class DrawEngine;
class Dialogs;
class DrawWindow;
class EventFolder;

// The level selector `组合框1` on the draw screen: a choice from its list or an edit of its
// text selects the level (the draw engine's counters follow), and the screen shows the level's
// name, prize picture and progress. A level that is complete is refused with a message and
// nothing changes.
class LevelChoiceController : public QObject {
    Q_OBJECT
  public:
    LevelChoiceController(DrawWindow& window, DrawEngine& engine, Dialogs& dialogs,
                          const EventFolder& folder, QObject* parent = nullptr);

    // Runs for the selector's current text.
    void onLevelSelected();

  private:
    DrawWindow& m_window;
    DrawEngine& m_engine;
    Dialogs& m_dialogs;
    EventFolder m_folder;
};

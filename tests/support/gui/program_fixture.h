#pragma once

#include "support/fakes.h"
#include "support/temp_event_folder.h"

#include <memory>

class DrawProgram;
class DrawWindow;

// The whole program on a temporary event folder with fake services, as the program builds it
// with the real ones. Write the event's files first, then create().
class ProgramFixture {
  public:
    ProgramFixture();
    ~ProgramFixture();

    DrawProgram& create();
    // The program shows these dialogs instead of the fake ones (real dialogs a test answers
    // with key presses). Call before create().
    void useDialogs(Dialogs& dialogs) { m_dialogs = &dialogs; }
    // Destroys the program (as at the end of a run) so that a test can create it again.
    void destroy();

    DrawProgram& program() { return *m_program; }
    DrawWindow& window();

    TempEventFolder folder;
    FakeServices fakes;

  private:
    std::unique_ptr<DrawProgram> m_program;
    Dialogs* m_dialogs = nullptr;
};

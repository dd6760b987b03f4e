/*
 * create builds the program on the fixture's folder with fake services, or with the dialogs given
 * to useDialogs; destroy frees it so create can run again.
 */
#include "support/gui/program_fixture.h"

#include "app/ui/draw_program.h"

ProgramFixture::ProgramFixture() = default;
ProgramFixture::~ProgramFixture() = default;

DrawProgram& ProgramFixture::create() {
    Dialogs& dialogs = m_dialogs ? *m_dialogs : static_cast<Dialogs&>(fakes.dialogs);
    const Services services{dialogs, fakes.clock, fakes.sound, fakes.printer, fakes.shell};
    m_program = std::make_unique<DrawProgram>(folder.folder(), services);
    return *m_program;
}

void ProgramFixture::destroy() {
    m_program.reset();
}

DrawWindow& ProgramFixture::window() {
    // Valid only after create().
    return m_program->window();
}

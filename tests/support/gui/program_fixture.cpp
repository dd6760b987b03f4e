#include "support/gui/program_fixture.h"

#include "app/ui/draw_program.h"

ProgramFixture::ProgramFixture() = default;
ProgramFixture::~ProgramFixture() = default;

DrawProgram& ProgramFixture::create() {
    m_program = std::make_unique<DrawProgram>(folder.folder(), fakes.services());
    return *m_program;
}

void ProgramFixture::destroy() {
    m_program.reset();
}

DrawWindow& ProgramFixture::window() {
    return m_program->window();
}

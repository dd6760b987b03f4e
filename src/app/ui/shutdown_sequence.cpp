/*
 * Runs the exit. The layout positions and the masking settings are written before the question is
 * asked, so they are kept whatever the answer. Yes ends the program only if the progress save
 * succeeds; No ends it directly; any other answer returns false and leaves everything running.
 * Ending discards the recovery record first and then ends the program through the shell with code
 * 0.
 */
#include "app/ui/shutdown_sequence.h"

#include "app/lifecycle_texts.h"
#include "app/ui/program_parts.h"
#include "app/ui/progress_saver.h"
#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "event/recovery_recorder.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "platform/shell.h"
#include "platform/ui/window_owner.h"
#include "settings/prize_settings_file.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"

namespace shutdown_sequence {
namespace {

void writeMasking(const ProgramParts& program) {
    // The masking is written together with the current state of the MaskEnabled flag.
    prize_settings_file::writeMasking(program.config, program.settings,
                                      program.settings.flag(PrizeSettings::Flag::MaskEnabled));
}

void endProgram(const ProgramParts& program, RecoveryRecorder& recovery) {
    // Discarded first, so a normal end leaves no crash-recovery record behind.
    recovery.discard();
    program.services.shell.endProgram(0);
}

} // namespace

bool run(const ProgramParts& program, RecoveryRecorder& recovery) {
    program.layoutController.writeExitPositions();
    writeMasking(program);

    const msgbox::Answer answer = program.services.dialogs.messageBox(
        lifecycle_texts::exitQuestion(), msgbox::kYesNoCancelQuestion,
        lifecycle_texts::exitCaption());
    if (answer == msgbox::Answer::Yes) {
        if (!progress_saver::save(program.folder, program.config, program.engine,
                                  program.services.dialogs, program.windows.owner()))
            return false;
        endProgram(program, recovery);
        return true;
    }
    if (answer == msgbox::Answer::No) {
        endProgram(program, recovery);
        return true;
    }
    // Any answer other than Yes or No, such as Cancel, keeps the program open.
    return false;
}

} // namespace shutdown_sequence

#include "app/ui/shutdown_sequence.h"

#include "app/lifecycle_texts.h"
#include "app/recovery_recorder.h"
#include "app/ui/draw_program.h"
#include "app/ui/draw_window.h"
#include "app/ui/layout_editor.h"
#include "app/ui/progress_saver.h"
#include "config/config_keys.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace shutdown_sequence {
namespace {

void writeMasking(DrawProgram& program) {
    ConfigFile& config = program.window().config();
    const PrizeSettings& settings = program.prizeSettings();
    config.write(keys::kMaskEnabled,
                 conv::boolToText(settings.flag(PrizeSettings::Flag::MaskEnabled)));
    config.write(keys::kMaskLeft, settings.option(PrizeSettings::Option::MaskLeft));
    config.write(keys::kMaskRight, settings.option(PrizeSettings::Option::MaskRight));
    config.write(keys::kMaskChars, settings.option(PrizeSettings::Option::MaskChars));
}

void endProgram(DrawProgram& program, RecoveryRecorder& recovery) {
    recovery.discard();
    program.services().shell.endProgram(0);
}

} // namespace

bool run(DrawProgram& program, RecoveryRecorder& recovery) {
    program.layoutEditor().writeExitPositions();
    writeMasking(program);

    const int answer = program.services().dialogs.messageBox(lifecycle_texts::exitQuestion(),
                                                             msgbox::kYesNoCancelQuestion,
                                                             lifecycle_texts::exitCaption());
    if (answer == msgbox::kResultYes) {
        if (!progress_saver::save(program))
            return false;
        endProgram(program, recovery);
        return true;
    }
    if (answer == msgbox::kResultNo) {
        endProgram(program, recovery);
        return true;
    }
    return false;
}

} // namespace shutdown_sequence

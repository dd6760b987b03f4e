#include "app/ui/progress_saver.h"

#include "app/lifecycle_texts.h"
#include "app/progress_file.h"
#include "app/ui/draw_program.h"
#include "app/ui/draw_window.h"
#include "draw/draw_engine.h"
#include "platform/dialogs.h"
#include "presentation/ui/loading_window.h"

namespace progress_saver {
namespace {
constexpr int kErrorStyle = msgbox::kOk | 0x10; // OK with the stop icon
}

bool save(DrawProgram& program) {
    QString error;
    bool saved = false;
    {
        LoadingWindow saving(LoadingWindow::savingText());
        saving.setEventName(program.folder().name());
        saving.showCentred();
        DrawEngine& engine = program.engine();
        saved = progress_file::save(program.folder(), program.window().config(), engine.state(),
                                    engine.pool(), &error);
    }
    Dialogs& dialogs = program.services().dialogs;
    if (!saved) {
        dialogs.messageBox(lifecycle_texts::progressSaveFailed(error), kErrorStyle,
                           lifecycle_texts::progressSaveFailedCaption());
        return false;
    }
    dialogs.messageBox(lifecycle_texts::progressSaved(), msgbox::kOk, lifecycle_texts::prompt());
    return true;
}

} // namespace progress_saver

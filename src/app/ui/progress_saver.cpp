/*
 * Saves the progress file behind a please-wait window and then reports the outcome. A failure
 * shows a stop box with the reason and returns false; success shows a confirmation and returns
 * true.
 */
#include "app/ui/progress_saver.h"

#include "app/lifecycle_texts.h"
#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "event/progress_file.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "presentation/ui/loading_window.h"

#include <QWidget>

namespace progress_saver {
namespace {
constexpr msgbox::Style kErrorStyle = msgbox::kOkStop;
}

bool save(const EventFolder& folder, ConfigFile& config, DrawEngine& engine, Dialogs& dialogs,
          const QWidget* owner) {
    // progress_file::save fills this on failure, and it is shown in the error box.
    QString error;
    bool saved = false;
    {
        // The block scope destroys the please-wait window as soon as the save returns, before
        // either message box is shown.
        LoadingWindow saving(LoadingWindow::savingText());
        saving.setEventName(folder.name());
        saving.showOver(owner);
        saved = progress_file::save(folder, config, engine.state(), engine.pool(), &error);
    }
    if (!saved) {
        dialogs.messageBox(lifecycle_texts::progressSaveFailed(error), kErrorStyle,
                           lifecycle_texts::progressSaveFailedCaption());
        return false;
    }
    dialogs.messageBox(lifecycle_texts::progressSaved(), msgbox::kOk, lifecycle_texts::prompt());
    return true;
}

} // namespace progress_saver

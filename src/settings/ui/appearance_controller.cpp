/*
 * Handles the stage's appearance entries of the popup menu. The constructor connects each menu
 * action to one method. Each method asks the operator through Dialogs, changes DrawWindow at once
 * and stores the result: pictures and tunes as files in the event folder, the colour and the music
 * switch in ConfigFile and PrizeSettings. A failure to copy a file is shown through
 * reportCopyFailure.
 */
#include "settings/ui/appearance_controller.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/ui/colorref.h"
#include "stage/ui/draw_window.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>

namespace {
const QString kPictureFilter = QStringLiteral("图形文件(*.jpg)|*.jpg");
const QString kMusicFilter = QStringLiteral("音乐文件(*.mp3)|*.mp3");
} // namespace

AppearanceController::AppearanceController(DrawWindow& window, PrizeSettings& settings,
                                           ConfigFile& config, const EventFolder& folder,
                                           Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_window(window), m_settings(settings), m_config(config), m_folder(folder),
      m_dialogs(dialogs) {
    const PopupMenu& menu = window.menu();
    // Connects one action's triggered signal with this object as context, so the connection ends
    // when the controller is destroyed.
    const auto bind = [this](QAction* entry, auto handler) {
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menu.changeBackground, [this] { changeBackgroundPicture(); });
    bind(menu.removeBackground, [this] { removeBackgroundPicture(); });
    bind(menu.backgroundColour, [this] { chooseBackgroundColour(); });
    bind(menu.changeMusic, [this] { changeMusic(); });
    bind(menu.musicOn, [this] { setMusicEnabled(true); });
    bind(menu.musicOff, [this] { setMusicEnabled(false); });
    bind(menu.minimise, [this] { minimise(); });
}

void AppearanceController::changeBackgroundPicture() {
    const std::optional<QString> chosen = m_dialogs.chooseFile(kPictureFilter);
    if (!chosen)
        return;
    const QString target = m_folder.path(event_files::background());
    // The chosen file is read once, and the same bytes are both checked and written, so what is
    // validated is what is stored.
    const QByteArray bytes = files::readFileBytes(*chosen);
    // A file that is no picture would replace the current background with nothing.
    if (QImage::fromData(bytes).isNull()) {
        m_dialogs.messageBox(QStringLiteral("%1 不是可以显示的图片，背景图没有更换。")
                                 .arg(QFileInfo(*chosen).fileName()));
        return;
    }
    QString error;
    if (!files::writeFileBytes(target, bytes, &error))
        reportCopyFailure(QStringLiteral("背景图"), error);
    // What the window shows is what the folder holds (the old picture after a failure).
    m_window.setBackgroundPicture(files::readFileBytes(target));
}

// The window is refreshed from the path after the deletion, so it shows whatever remains there,
// which is no picture when the delete succeeded.
void AppearanceController::removeBackgroundPicture() {
    const QString path = m_folder.path(event_files::background());
    files::deleteFile(path);
    m_window.setBackgroundPicture(files::readFileBytes(path));
}

void AppearanceController::chooseBackgroundColour() {
    // The dialog works with the colorref number, and the same number is written to the config as
    // decimal text after the window is updated.
    const quint32 current = colorrefFromColour(m_window.backgroundColour());
    const std::optional<quint32> chosen = m_dialogs.chooseColour(current);
    if (!chosen)
        return;
    // A background picture stays in front of the colour.
    m_window.setBackgroundColour(colourFromColorref(*chosen));
    m_config.write(keys::kWindowBackground, conversions::numberToText(int(*chosen)));
}

void AppearanceController::changeMusic() {
    // The folder is made first, so the operator can put tunes there from the dialog.
    files::createDirectory(m_folder.path(event_files::soundsFolder()));
    const std::optional<QString> chosen = m_dialogs.chooseFile(kMusicFilter);
    if (!chosen)
        return;
    // Nothing starts or stops: the next draw plays the new tune.
    QString error;
    // The tune is copied to the fixed background-music path in the folder; a failure is only
    // reported, and nothing else changes.
    if (!files::copyFile(*chosen, m_folder.path(event_files::backgroundMusic()), &error))
        reportCopyFailure(QStringLiteral("背景音乐"), error);
}

void AppearanceController::setMusicEnabled(bool enabled) {
    // The draw reads the flag; the check marks show it.
    m_settings.setFlag(PrizeSettings::Flag::MusicOn, enabled);
    m_window.menu().musicOn->setChecked(enabled);
    m_window.menu().musicOff->setChecked(!enabled);
    // The settings flag, both check marks and the stored value change together, so the two menu
    // entries never show the same state.
    m_config.writeBool(keys::kBackgroundMusic, enabled);
}

void AppearanceController::minimise() {
    m_window.showMinimized();
}

// The reason goes on a second line after CR LF.
void AppearanceController::reportCopyFailure(const QString& what, const QString& error) {
    m_dialogs.messageBox(QStringLiteral("%1没有更换！\r\n%2").arg(what, error));
}

#include "app/ui/appearance_commands.h"

#include "app/ui/draw_window.h"
#include "config/config_keys.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ui/colorref.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>

namespace {
const QString kPictureFilter = QStringLiteral("图形文件(*.jpg)|*.jpg");
const QString kMusicFilter = QStringLiteral("音乐文件(*.mp3)|*.mp3");
} // namespace

AppearanceCommands::AppearanceCommands(DrawWindow& window, QObject* parent)
    : QObject(parent), m_window(window) {
    const auto bind = [this, &window](const char* entryText, auto handler) {
        if (QAction* entry = window.menuAction(QString::fromUtf8(entryText)))
            connect(entry, &QAction::triggered, this, handler);
    };
    bind("更换背景图", [this] { changeBackgroundPicture(); });
    bind("取消背景图", [this] { removeBackgroundPicture(); });
    bind("选择纯色背景", [this] { chooseBackgroundColour(); });
    bind("更换背景音乐", [this] { changeMusic(); });
    bind("启用背景音乐", [this] { setMusicEnabled(true); });
    bind("禁用背景音乐", [this] { setMusicEnabled(false); });
    bind("最小化界面", [this] { minimise(); });
}

QString AppearanceCommands::backgroundFileName() {
    return QStringLiteral("\\底图.jpg");
}

QString AppearanceCommands::musicFolderName() {
    return QStringLiteral("\\wav");
}

QString AppearanceCommands::musicFileName() {
    return QStringLiteral("\\wav\\bjyy.mp3");
}

void AppearanceCommands::changeBackgroundPicture() {
    const std::optional<QString> chosen = m_window.services().dialogs.chooseFile(kPictureFilter);
    if (!chosen)
        return;
    const QString target = m_window.folder().path(backgroundFileName());
    const QByteArray bytes = files::readFileBytes(*chosen);
    // A file that is no picture would replace the current background with nothing.
    if (QImage::fromData(bytes).isNull()) {
        m_window.services().dialogs.messageBox(
            QStringLiteral("%1 不是可以显示的图片，背景图没有更换。")
                .arg(QFileInfo(*chosen).fileName()));
        return;
    }
    QString error;
    if (!files::writeFileBytes(target, bytes, &error))
        reportCopyFailure(QStringLiteral("背景图"), error);
    // What the window shows is what the folder holds (the old picture after a failure).
    m_window.setBackgroundPicture(files::readFileBytes(target));
}

void AppearanceCommands::removeBackgroundPicture() {
    const QString path = m_window.folder().path(backgroundFileName());
    files::deleteFile(path);
    m_window.setBackgroundPicture(files::readFileBytes(path));
}

void AppearanceCommands::chooseBackgroundColour() {
    const quint32 current = colorrefFromColour(m_window.backgroundColour());
    const std::optional<quint32> chosen = m_window.services().dialogs.chooseColour(current);
    if (!chosen)
        return;
    // A background picture stays in front of the colour.
    m_window.setBackgroundColour(colourFromColorref(*chosen));
    m_window.config().write(keys::kWindowBackground, conv::numberToText(int(*chosen)));
}

void AppearanceCommands::changeMusic() {
    // The folder is made first, so the operator can put tunes there from the dialog.
    files::createDirectory(m_window.folder().path(musicFolderName()));
    const std::optional<QString> chosen = m_window.services().dialogs.chooseFile(kMusicFilter);
    if (!chosen)
        return;
    // Nothing starts or stops: the next draw plays the new tune.
    QString error;
    if (!files::copyFile(*chosen, m_window.folder().path(musicFileName()), &error))
        reportCopyFailure(QStringLiteral("背景音乐"), error);
}

void AppearanceCommands::setMusicEnabled(bool enabled) {
    // The check mark of "启用背景音乐" is the switch the draw reads.
    if (QAction* on = m_window.menuAction(QStringLiteral("启用背景音乐")))
        on->setChecked(enabled);
    if (QAction* off = m_window.menuAction(QStringLiteral("禁用背景音乐")))
        off->setChecked(!enabled);
    m_window.config().writeBool(keys::kBackgroundMusic, enabled);
}

void AppearanceCommands::minimise() {
    m_window.showMinimized();
}

void AppearanceCommands::reportCopyFailure(const QString& what, const QString& error) {
    m_window.services().dialogs.messageBox(QStringLiteral("%1没有更换！\r\n%2").arg(what, error));
}

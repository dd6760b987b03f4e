#pragma once

#include "platform/event_folder.h"

#include <QObject>

class ConfigFile;
class Dialogs;
class DrawWindow;
class EventFolder;
class PrizeSettings;

// The stage's background and music entries of the popup menu: "更换背景图", "取消背景图",
// "选择纯色背景", "更换背景音乐", "启用背景音乐", "禁用背景音乐", and "最小化界面". Each
// changes the screen at once and stores its setting at once: the chosen picture and tune are
// copied into the event folder (底图.jpg, wav\bjyy.mp3), the colour and the music switch go to
// peizhi.a.
class AppearanceController : public QObject {
    Q_OBJECT
  public:
    AppearanceController(DrawWindow& window, PrizeSettings& settings, ConfigFile& config,
                         const EventFolder& folder, Dialogs& dialogs, QObject* parent = nullptr);

    void changeBackgroundPicture();
    void removeBackgroundPicture();
    void chooseBackgroundColour();
    void changeMusic();
    void setMusicEnabled(bool enabled);
    void minimise();

  private:
    void reportCopyFailure(const QString& what, const QString& error);

    DrawWindow& m_window;
    PrizeSettings& m_settings;
    ConfigFile& m_config;
    EventFolder m_folder;
    Dialogs& m_dialogs;
};

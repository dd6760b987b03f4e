#pragma once

#include <QObject>

class ConfigFile;
class Dialogs;
class DrawWindow;

// The menu entries "更换主标题" and "更换副标题": an input box pre-filled with the stored
// title; on confirmation the title is stored (the empty text included) and shown, on cancel
// nothing changes.
class TitleController : public QObject {
    Q_OBJECT
  public:
    TitleController(DrawWindow& window, ConfigFile& config, Dialogs& dialogs);

    void editMainTitle();
    void editSubtitle();

  private:
    DrawWindow& m_window;
    ConfigFile& m_config;
    Dialogs& m_dialogs;
};

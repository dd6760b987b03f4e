#pragma once

#include <QObject>

class DrawState;
class ConfigFile;
class Dialogs;
class DrawWindow;
class QWidget;
namespace keys {
struct FontKeys;
}

// The four entries under "字体颜色设置": the font and text colour of the main title, the
// subtitle, the winners label and the congratulation line. The font dialog opens on the
// label's current font; a confirmed choice applies face, size, style and colour at once. In
// every case, cancelled or not, the label's face, point size and colour are then stored, and
// the label's height follows its font (the winners label: per winner of the last started draw).
class FontController : public QObject {
    Q_OBJECT
  public:
    enum class Label { MainTitle, Subtitle, Winners, Congratulation };

    FontController(DrawWindow& window, ConfigFile& config, Dialogs& dialogs, const DrawState& state,
                   QObject* parent = nullptr);

    void choose(Label label);

  private:
    QWidget* labelWidget(Label label) const;
    void storeFont(const QWidget* label, const keys::FontKeys& fontKeys);
    void adjustAfterChoice(Label label, QWidget* widget);

    DrawWindow& m_window;
    ConfigFile& m_config;
    Dialogs& m_dialogs;
    const DrawState& m_state;
};

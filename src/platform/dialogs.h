#pragma once

#include <QString>
#include <optional>

// Message boxes, input boxes and the file, font and colour choices. The Qt implementation
// shows real dialogs; tests use a fake that records every call and answers from a queue.
namespace msgbox {
// Style values (buttons plus icon).
inline constexpr int kOk = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kOkWarning = 0x30; // OK with the warning icon
inline constexpr int kYesNoCancelQuestion = 0x23;
inline constexpr int kYesNoQuestion = 0x24;
// Result codes.
inline constexpr int kResultOk = 0;
inline constexpr int kResultCancel = 1;
inline constexpr int kResultAbort = 2;
inline constexpr int kResultRetry = 3;
inline constexpr int kResultIgnore = 4;
inline constexpr int kResultYes = 5;
inline constexpr int kResultNo = 6;

QString defaultCaption(); // "信息："
} // namespace msgbox

struct FontChoice {
    QString family;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint32 colour = 0; // 0x00BBGGRR
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Returns one of the msgbox::kResult* codes.
    virtual int messageBox(const QString& text, int style, const QString& caption) = 0;
    int messageBox(const QString& text, int style = msgbox::kOk) {
        return messageBox(text, style, msgbox::defaultCaption());
    }

    // A one-line input. Returns true when confirmed and only then stores the entry in value
    // (the empty entry is valid). masked hides the characters typed.
    virtual bool inputBox(const QString& prompt, const QString& title, QString& value,
                          bool masked = false) = 0;

    // filter has the form "描述(*.jpg)|*.jpg". Returns the chosen path, or nothing on cancel.
    virtual std::optional<QString> chooseFile(const QString& filter) = 0;
    // A folder, existing or made in the dialog; nothing on cancel.
    virtual std::optional<QString> chooseFolder(const QString& caption) = 0;
    virtual std::optional<FontChoice> chooseFont() = 0;
    // The font choice opened on a current font and colour (what the operator is changing).
    // Without an own implementation it opens as chooseFont() does.
    virtual std::optional<FontChoice> chooseFontFrom(const FontChoice& /*current*/) {
        return chooseFont();
    }
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;
};

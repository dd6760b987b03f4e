#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

// Message boxes, input boxes and the file, font and colour choices. The Qt implementation
// shows real dialogs; tests use a fake that records every call and answers from a queue.
namespace msgbox {
// OpenClose: "打开" (answers Yes) and "关闭" (answers No).
enum class Buttons { Ok, OkCancel, YesNoCancel, YesNo, OpenClose };
enum class Icon { None, Stop, Question, Warning, Information };

// What a message box offers: its buttons, its icon and the button that Enter presses (the
// first unless a question that can lose data defaults to its safe answer).
struct Style {
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // index in the order the buttons appear
    friend bool operator==(const Style&, const Style&) = default;
};

inline constexpr Style kOk{};
inline constexpr Style kOkCancel{Buttons::OkCancel};
inline constexpr Style kOkWarning{Buttons::Ok, Icon::Warning};
inline constexpr Style kOkStop{Buttons::Ok, Icon::Stop};
inline constexpr Style kYesNoCancelQuestion{Buttons::YesNoCancel, Icon::Question};
inline constexpr Style kYesNoQuestion{Buttons::YesNo, Icon::Question};
// Questions whose default (Enter) is the answer that changes nothing.
inline constexpr Style kOkCancelDefaultCancel{Buttons::OkCancel, Icon::Warning, 1};
inline constexpr Style kYesNoDefaultNo{Buttons::YesNo, Icon::Warning, 1};
// A file was written: open it now? Enter leaves it closed.
inline constexpr Style kOpenDefaultClose{Buttons::OpenClose, Icon::Information, 1};

// The button that closed the box.
enum class Answer { Ok, Cancel, Yes, No };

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

    bool operator==(const FontChoice&) const = default;
};

// What a save-file dialog offers.
struct SaveFileRequest {
    QString caption;
    QString filter;      // as for chooseFile, one suffix per filter: "表格(*.csv)|*.csv|…"
    int filterIndex = 0; // the filter chosen at first
    QString initialPath; // the folder it opens in and the suggested name
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    virtual msgbox::Answer messageBox(const QString& text, msgbox::Style style,
                                      const QString& caption) = 0;
    msgbox::Answer messageBox(const QString& text, msgbox::Style style = msgbox::kOk) {
        return messageBox(text, style, msgbox::defaultCaption());
    }

    // A one-line input. Returns true when confirmed and only then stores the entry in value
    // (the empty entry is valid). masked hides the characters typed.
    virtual bool inputBox(const QString& prompt, const QString& title, QString& value,
                          bool masked = false) = 0;

    // filter has the form "描述(*.jpg)|*.jpg". Returns the chosen path, or nothing on cancel.
    virtual std::optional<QString> chooseFile(const QString& filter) = 0;
    // The file to write, asked before an existing one is replaced; nothing on cancel. A name
    // that ends in none of the filters' suffixes gets the chosen filter's suffix.
    virtual std::optional<QString> chooseSaveFile(const SaveFileRequest& request) = 0;
    // A folder, existing or made in the dialog; nothing on cancel.
    virtual std::optional<QString> chooseFolder(const QString& caption) = 0;
    virtual std::optional<FontChoice> chooseFont() = 0;
    // The font choice opened on a current font and colour (what the operator is changing).
    // Without an own implementation it opens as chooseFont() does.
    virtual std::optional<FontChoice> chooseFontFrom(const FontChoice& /*current*/) {
        return chooseFont();
    }
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;

    // The part of the screen that belongs to the show (global coordinates): every dialog
    // this service shows stands clear of it where it can. The one place that decides where
    // dialogs stand, so an operator's console can take them over later.
    using KeepClear = std::function<QList<QRect>()>;
    virtual void keepClearOf(KeepClear area) { m_keepClear = std::move(area); }

  protected:
    QList<QRect> keepClearArea() const { return m_keepClear ? m_keepClear() : QList<QRect>(); }

  private:
    KeepClear m_keepClear;
};

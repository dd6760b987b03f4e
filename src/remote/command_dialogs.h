#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <memory>

// The program's dialogs, with a way for a command from the network to run the show's own
// code: while a Capture is alive, plain notices (an OK box without an icon: the draw's
// refusals) are collected instead of shown, so that the command can answer with their text;
// every other dialog is shown as usual. It also knows whether one of its dialogs is open on
// the laptop, when commands from the network are refused.
class CommandDialogs : public Dialogs {
  public:
    explicit CommandDialogs(Dialogs& shown);

    class Capture {
      public:
        explicit Capture(CommandDialogs& dialogs);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        // The notices collected so far, in order.
        const QStringList& notices() const { return m_notices; }

      private:
        friend class CommandDialogs;
        CommandDialogs& m_dialogs;
        Capture* m_outer;
        QStringList m_notices;
    };

    // A dialog of this program is open (the operator has not answered it yet).
    bool isShowing() const { return m_open > 0; }
    Dialogs& shown() { return m_shown; }

    using Dialogs::messageBox;
    msgbox::Answer messageBox(const QString& text, msgbox::Style style,
                              const QString& caption) override;
    bool inputBox(const QString& prompt, const QString& title, QString& value,
                  bool masked = false) override;
    std::optional<QString> chooseFile(const QString& filter) override;
    std::optional<QString> chooseSaveFile(const SaveFileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& caption) override;
    std::optional<FontChoice> chooseFont() override;
    std::optional<FontChoice> chooseFontFrom(const FontChoice& current) override;
    std::optional<quint32> chooseColour(quint32 initial) override;
    // Where dialogs stand is decided by the dialogs that show them; they ask for the area
    // through this object, so they never call into a program that has ended before them.
    void keepClearOf(KeepClear area) override { *m_keepClear = std::move(area); }

  private:
    template <typename Call> auto whileOpen(Call call) {
        struct Open {
            int& count;
            explicit Open(int& c) : count(c) { ++count; }
            ~Open() { --count; }
        } open(m_open);
        return call();
    }

    Dialogs& m_shown;
    std::shared_ptr<KeepClear> m_keepClear = std::make_shared<KeepClear>();
    Capture* m_capture = nullptr;
    int m_open = 0;
};

#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/sound.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>

// Records every dialog and answers from queues set in advance. A dialog without a queued
// answer fails the test at once (instead of hanging it) and is answered with Cancel.
class FakeDialogs : public Dialogs {
  public:
    struct Message {
        QString text;
        msgbox::Style style;
        QString caption;
    };
    struct Input {
        QString prompt;
        QString title;
        QString initial;
        bool masked;
    };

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

    // Answers. A message box with no queued answer gets OK when its style is plain OK
    // (notices need no answer); any other dialog needs one.
    std::deque<msgbox::Answer> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers; // nothing = cancel
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<std::optional<quint32>> colourAnswers;
    // Called inside a message box, before it returns (for example to act while it is open).
    std::function<void(const Message&)> onMessage;

    QVector<Message> messages;
    QVector<Input> inputs;
    QStringList fileFilters;
    QVector<SaveFileRequest> saveFileRequests;
    QStringList folderCaptions;
    int fontRequests = 0;
    QVector<FontChoice> fontCurrents; // what chooseFontFrom opened on
    int colourRequests = 0;
    QVector<quint32> colourInitials;
};

class FakeClock : public Clock {
  public:
    qint64 tickCount() override { return now; }
    qint64 now = 1000;
};

class FakeSound : public Sound {
  public:
    struct Call {
        int count;
        QStringList files;
    };
    void playMp3(int count, const QStringList& files) override { calls.push_back({count, files}); }
    QVector<Call> calls;
};

class FakePrinter : public Printer {
  public:
    struct Job {
        QString title;
        QString body;
        int fontPointSize;
        int margin;
    };
    bool printText(const QString& title, const QString& body, int fontPointSize,
                   int margin) override;
    bool confirm = true; // false: the operator cancels the print dialog
    QVector<Job> jobs;
};

class FakeShell : public Shell {
  public:
    bool openDocument(const QString& path) override {
        opened.push_back(path);
        return true;
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startResult;
    }
    void endProgram(int exitCode) override { exitCodes.push_back(exitCode); }

    QStringList opened;
    QVector<QPair<QString, QStringList>> started;
    bool startResult = true; // false: the program cannot be started
    QVector<int> exitCodes;
};

// All fakes together, with a Services view of them.
struct FakeServices {
    FakeDialogs dialogs;
    FakeClock clock;
    FakeSound sound;
    FakePrinter printer;
    FakeShell shell;
    Services services() { return Services{dialogs, clock, sound, printer, shell}; }
};

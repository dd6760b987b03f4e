/*
 * Provides platform services that never block or make a sound, so the whole program can run
 * unattended under Google Benchmark. It also provides a main() helper that runs the benchmarks
 * inside a QApplication. QuietServices owns one of each service and builds a Services bundle from
 * its own members.
 */
#pragma once

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/ui/qt_clock.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Services for benchmarks of the whole program: nothing blocks or makes a sound. Questions are
// answered Yes, notices OK.
struct QuietDialogs : Dialogs {
    // Only an Ok-only box answers Ok. Every other button style answers Yes, so each question takes
    // its Yes branch.
    msgbox::Answer messageBox(const QString&, msgbox::Style style, const QString&) override {
        return style.buttons == msgbox::Buttons::Ok ? msgbox::Answer::Ok : msgbox::Answer::Yes;
    }
    // Every input box and chooser reports nothing or false, so the program behaves as if the
    // operator had cancelled.
    bool inputBox(const QString&, const QString&, QString&, bool) override { return false; }
    std::optional<QString> chooseFile(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSaveFile(const SaveFileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont() override { return std::nullopt; }
    std::optional<quint32> chooseColour(quint32) override { return std::nullopt; }
};
struct QuietSound : Sound {
    void playMp3(int, const QStringList&) override {}
};
struct QuietPrinter : Printer {
    bool printText(const QString&, const QString&, int, int) override { return false; }
};
struct QuietShell : Shell {
    bool openDocument(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void endProgram(int) override {}
};

struct QuietServices {
    QuietDialogs dialogs;
    QtClock clock;
    QuietSound sound;
    QuietPrinter printer;
    QuietShell shell;
    Services services() { return Services{dialogs, clock, sound, printer, shell}; }
};

// main() of a benchmark that needs a QApplication: offscreen unless a display is given.
// atExit runs after the benchmarks, while the application still exists.
template <typename AtExit> int runGuiBenchmarks(int argc, char** argv, AtExit atExit) {
    // Offscreen is chosen only when neither QT_QPA_PLATFORM nor DISPLAY is set, so a run can still
    // be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already removed its own options from argc/argv, so Initialize sees only the
    // benchmark's flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // atExit runs before app is destroyed at return, so Qt objects torn down there still have
    // their application.
    atExit();
    return 0;
}
inline int runGuiBenchmarks(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv, [] {});
}

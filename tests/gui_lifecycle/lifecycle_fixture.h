#pragma once

#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "draw/draw_engine.h"
#include "platform/text_codec.h"
#include "stage/ui/draw_window.h"
#include "support/gui/program_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

// The whole program on a temporary event folder, started and ended through its own start-up
// and exit sequences. Files are written in the code page; tests write UTF-8 literals.
class LifecycleTest : public ::testing::Test {
  protected:
    // peizhi.a from UTF-8 lines, joined with CR LF.
    void writeConfig(const QStringList& lines) {
        f.folder.writeFile("/peizhi.a", codec::fromUnicode(lines.join("\r\n") + "\r\n"));
    }
    void writeList(const QStringList& entries) {
        QByteArray bytes;
        for (const QString& entry : entries)
            bytes += codec::fromUnicode(entry) + "\r\n";
        f.folder.writeFile("\\抽奖号码库.txt", bytes);
    }
    static QStringList numbered(const QString& stem, int count) {
        QStringList entries;
        for (int i = 1; i <= count; ++i)
            entries << stem + QString::number(i);
        return entries;
    }

    // Creates the program and runs its start-up.
    bool start() {
        f.create();
        return f.program().lifecycle().start();
    }
    // Ends this run as a crash would: nothing of the exit sequence runs.
    void abandon() { f.destroy(); }

    DrawWindow& window() { return f.window(); }
    DrawEngine& engine() { return f.program().engine(); }

    template <typename T = QWidget> T* find(const char* objectName) {
        T* widget = window().findChild<T*>(QString::fromUtf8(objectName));
        if (!widget)
            ADD_FAILURE() << "no control " << objectName;
        return widget;
    }
    QString text(const char* lineEditName) { return find<QLineEdit>(lineEditName)->text(); }
    QString text(const QString& lineEditName) { return text(qPrintable(lineEditName)); }
    bool ticked(const char* checkBoxName) { return find<QCheckBox>(checkBoxName)->isChecked(); }

    // The remaining pool, in order, as Unicode.
    QStringList pool() {
        QStringList entries;
        for (int i = 0; i < engine().pool().count(); ++i)
            entries << codec::toUnicode(engine().pool().entryAt(i));
        return entries;
    }
    std::array<int, 8> drawnCounts() {
        std::array<int, 8> counts{};
        for (int level = 1; level <= 8; ++level)
            counts[size_t(level - 1)] = engine().state().drawnCount(level);
        return counts;
    }

    // One draw of a level through the engine, as the draw cycle runs it.
    QStringList drawThroughEngine(const QString& level) {
        const QByteArray name = codec::fromUnicode(level);
        engine().selectLevel(name);
        EXPECT_TRUE(engine().startChecks(name).ok());
        QStringList winners;
        for (const PickedWinner& winner : engine().pickWinners(name).winners)
            winners << codec::toUnicode(winner.entry);
        return winners;
    }

    ProgramFixture f;
};

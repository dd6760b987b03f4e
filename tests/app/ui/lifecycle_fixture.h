#pragma once

#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "draw/draw_engine.h"
#include "platform/text_codec.h"
#include "stage/ui/draw_window.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

// The whole program on a temporary event folder, started and ended through its own start-up
// and exit sequences. Files are written in the code page; tests write UTF-8 literals.
class LifecycleTest : public ::testing::Test {
  protected:
    void writeConfig(const QStringList& lines) { f.folder.writeConfig(lines); }
    void writeList(const QStringList& entries) { f.folder.writeList(entries); }
    static QStringList numbered(const QString& stem, int count) {
        return TempEventFolder::numbered(stem, count);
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
        return control<T>(window(), objectName);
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

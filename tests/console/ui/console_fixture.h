/*
 * Builds the whole draw program on a temporary event folder and gives each test short access to
 * its windows, engine and draw cycle. writeEvent fills the folder with 30 numbered entries and
 * four levels. start writes that event and creates the program, either through the
 * ProgramFixture's fakes or with the test's own dialogs. It then starts the lifecycle and shows
 * the draw window, after which the helpers click the console's controls as a user would.
 */
#pragma once

#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "console/ui/blackout.h"
#include "console/ui/console_controller.h"
#include "console/ui/console_window.h"
#include "console/ui/levels_table.h"
#include "console/ui/results_panel.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "presentation/ui/celebration_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// The whole program on an event of 30 entries and four levels, started and shown, with the
// operator's console at hand. Services are fakes unless a test passes its own dialogs.
class ConsoleTest : public ::testing::Test {
  protected:
    // 特等奖 1 × 1, 一等奖 2 × 1, 二等奖 3 × 2, 三等奖 4 × 2.
    void writeEvent() {
        f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 30));
        ConfigFile config(f.folder.path(event_files::configuration()));
        const char* levels[][3] = {
            {"特等奖", "1", "1"}, {"一等奖", "2", "1"}, {"二等奖", "3", "2"}, {"三等奖", "4", "2"}};
        // Level k in the tests is index k - 1 here: level 1 is 特等奖 with one place, and level 4 is
        // 三等奖 with four places drawn two at a time.
        for (size_t i = 0; i < 4; ++i) {
            config.write(keys::kLevelName[i], codec::cp(levels[i][0]));
            config.write(keys::kLevelQuota[i], codec::cp(levels[i][1]));
            config.write(keys::kLevelPerDraw[i], codec::cp(levels[i][2]));
        }
        config.write(keys::kScrollSpeed, "5");
        // Auto-stop is off, so a draw rolls until it is stopped.
        config.write(keys::kAutoStop, "0");
    }

    void start(Dialogs* dialogs = nullptr) {
        writeEvent();
        if (dialogs) {
            // Only the dialogs are replaced; the clock, sound, printer and shell stay the
            // fixture's fakes.
            Services services = f.fakes.services();
            m_program = std::make_unique<DrawProgram>(
                f.folder.folder(), Services{*dialogs, services.clock, services.sound,
                                            services.printer, services.shell});
        } else {
            f.create();
        }
        ASSERT_TRUE(program().lifecycle().start());
        // A short celebration keeps tests that draw from waiting long on it.
        program().celebration().setDurationMs(100);
        ASSERT_TRUE(showAndActivate(show()));
    }

    // A program built with the test's own dialogs takes precedence over the fixture's.
    DrawProgram& program() { return m_program ? *m_program : f.program(); }
    DrawWindow& show() { return program().window(); }
    ConsoleController& controller() { return program().console(); }
    ConsoleWindow& console() { return controller().window(); }
    DrawCycle& cycle() { return program().drawCycle(); }
    DrawEngine& engine() { return program().engine(); }
    FakeDialogs& dialogs() { return f.fakes.dialogs; }

    void openConsole() {
        // The console action toggles, so this opens the console only if it is closed.
        show().menu().console->trigger();
        ASSERT_TRUE(console().isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&console()));
    }

    // A left click in the middle of a widget (or of a rectangle of it).
    static void click(QWidget* widget, QRect area = {}) {
        ASSERT_NE(widget, nullptr);
        // A null area means the whole widget, so the click lands at the widget's centre.
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          (area.isNull() ? widget->rect() : area).center());
    }

    // A click on the row of a level in the console's table.
    void clickLevel(int level) {
        LevelsTable* table = console().levels();
        const int row = table->rowOfLevel(level);
        ASSERT_GE(row, 0);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the table.
        click(table->viewport(), table->visualItemRect(table->item(row, 0)));
    }

    // A whole draw with the console's button: start, roll a little, stop.
    void drawWithConsoleButton() {
        click(console().drawButton());
        ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
        // A short roll before the second click stops the draw.
        QTest::qWait(20);
        click(console().drawButton());
        ASSERT_NE(cycle().state(), DrawCycle::State::Rolling);
    }

    QString selectorText() { return show().levelSelector()->currentText(); }
    QString cell(QTableWidget* table, int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        // A missing item reads as an empty string instead of dereferencing null.
        return item ? item->text() : QString();
    }

    // Holds the temporary folder, the fakes and, unless start was given dialogs, the program.
    ProgramFixture f;
    // Set only when start is given dialogs.
    std::unique_ptr<DrawProgram> m_program;
};

#pragma once

#include "app/ui/draw_program.h"
#include "app/ui/lifecycle.h"
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "draw/ui/draw_cycle.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "presentation/ui/celebration_controller.h"
#include "settings/ui/prize_panel_controller.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

// A whole program on a temporary event: the participant list and peizhi.a are written first,
// the program is created, shown and active, and the draw is driven with real key and mouse
// events.
class DrawTest : public ::testing::Test {
  protected:
    struct Level {
        const char* name;
        const char* quota;
        const char* perDraw;
    };

    static QByteArray cp(const char* utf8) { return codec::cp(utf8); }

    // count participants "13800000000", "13800000001", ... (11 digits each).
    static QByteArray numberedList(int count) {
        QByteArray list;
        for (int i = 0; i < count; ++i)
            list += QByteArray::number(13800000000LL + i) + "\r\n";
        return list;
    }

    // The event's files: the participant list and the levels in peizhi.a (levels 1.. in order).
    void writeEvent(const QByteArray& list, const std::vector<Level>& levels) {
        f.folder.writeFile(event_files::participantList(), list);
        ConfigFile config(f.folder.path(QStringLiteral("/peizhi.a")));
        for (size_t i = 0; i < levels.size(); ++i) {
            config.write(keys::kLevelName[i], cp(levels[i].name));
            config.write(keys::kLevelQuota[i], cp(levels[i].quota));
            config.write(keys::kLevelPerDraw[i], cp(levels[i].perDraw));
        }
        config.write(keys::kScrollSpeed, "5");
        config.write(keys::kAutoStop, "0");
    }

    // Creates the program on the event and runs its start-up (settings, level selector, pool),
    // then shows it active. Tests then change the live settings directly.
    void startProgram() {
        f.create();
        ASSERT_TRUE(f.program().lifecycle().start());
        // Short fireworks keep the tests quick.
        f.program().celebration().setDurationMs(150);
        ASSERT_TRUE(showAndActivate(window()));
        window().startButton()->setFocus();
    }

    DrawWindow& window() { return f.window(); }
    DrawEngine& engine() { return f.program().engine(); }
    DrawCycle& cycle() { return f.program().drawCycle(); }
    PrizeSettings& settings() { return f.program().prizeSettings(); }

    // Chooses a level from the selector's list with the mouse.
    void chooseLevel(const QString& name) {
        LevelSelector* selector = window().levelSelector();
        const int index = selector->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        selector->showPopup();
        QAbstractItemView* list = selector->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 1000));
        ASSERT_EQ(selector->currentText(), name);
    }

    // The space key, pressed on whatever holds the keyboard focus.
    void pressSpace() {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Space);
    }

    bool waitForState(DrawCycle::State state, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return cycle().state() == state; }, timeoutMs);
    }

    // Waits until the entries have rolled at least count refreshes.
    bool waitForRefreshes(qint64 count) {
        return QTest::qWaitFor([&] { return cycle().refreshCount() >= count; }, 3000);
    }

    // A whole draw with the space key: start, a few refreshes, stop.
    void drawWithSpace() {
        ASSERT_NO_FATAL_FAILURE(pressSpace());
        ASSERT_EQ(cycle().state(), DrawCycle::State::Rolling);
        ASSERT_TRUE(waitForRefreshes(3));
        ASSERT_NO_FATAL_FAILURE(pressSpace());
        ASSERT_NE(cycle().state(), DrawCycle::State::Rolling);
    }

    QString winnersText() { return window().winnersLabel()->text(); }
    QByteArray resultsFile() const { return f.folder.readFile(QStringLiteral("\\抽奖结果.txt")); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const FakeDialogs::Message& m : f.fakes.dialogs.messages)
            texts << m.text;
        return texts;
    }
    int soundCalls(const QString& fileName, int count) const {
        int n = 0;
        for (const FakeSound::Call& call : f.fakes.sound.calls)
            if (call.count == count && call.files.size() == 1 && call.files[0].endsWith(fileName))
                ++n;
        return n;
    }

    ProgramFixture f;
};

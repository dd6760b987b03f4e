#pragma once

#include "app/ui/draw_program.h"
#include "config/config_file.h"
#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "support/gui/program_fixture.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

// The whole program on a fresh event folder, its window shown; menu entries are triggered as
// the popup menu would trigger them.
class CommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.create();
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    DrawProgram& program() { return f.program(); }
    DrawWindow& window() { return f.window(); }
    DrawEngine& engine() { return program().engine(); }
    DrawState& state() { return engine().state(); }
    FakeDialogs& dialogs() { return f.fakes.dialogs; }

    // Triggers a named entry of the popup menu (&PopupMenu::forfeit, ...).
    void trigger(QAction* PopupMenu::*entry) {
        QAction* action = window().menu().*entry;
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // Stored value as UTF-8 text, "<missing>" when the key is absent.
    QString stored(const ConfigKey& key) {
        const QByteArray missing("\x01");
        const QByteArray value = f.program().config().read(key, missing);
        return value == missing ? QStringLiteral("<missing>") : codec::toUnicode(value);
    }

    // A level (1..8) with its name, quota and winners per draw.
    void defineLevel(int level, const char* name, const char* quota, const char* perDraw) {
        PrizeSettings& settings = program().prizeSettings();
        settings.setLevelField(level, PrizeSettings::LevelField::Name, codec::cp(name));
        settings.setLevelField(level, PrizeSettings::LevelField::Quota, quota);
        settings.setLevelField(level, PrizeSettings::LevelField::PerDraw, perDraw);
    }

    // A participant list of count entries, loaded into the pool.
    void loadParticipants(int count) {
        f.folder.writeList(TempEventFolder::numbered(QStringLiteral("员工"), count));
        engine().loadPool(f.folder.path(event_files::participantList()));
    }

    // The operator picks the level in the selector.
    LevelSelection selectLevel(const char* name) {
        window().levelSelector()->setEditText(QString::fromUtf8(name));
        return engine().selectLevel(codec::cp(name));
    }

    // One draw of the selected level, from start to the picked winners.
    PickOutcome drawLevel(const char* name) {
        const StartCheck check = engine().startChecks(codec::cp(name));
        EXPECT_TRUE(check.ok()) << (check.message ? check.message->text.toStdString() : "");
        return engine().pickWinners(codec::cp(name));
    }

    QByteArray resultsFile() { return f.folder.readFile(event_files::results()); }

    ProgramFixture f;
};

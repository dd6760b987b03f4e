#pragma once

#include "draw/draw_engine.h"
#include "draw/prize_settings.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <vector>

// An engine on a temporary event folder with a clock that stands still (the generator's seed
// then only moves by the never-repeat rule, so picks are reproducible).
struct EngineFixture {
    TempEventFolder temp;
    PrizeSettings settings;
    FakeClock clock;
    DrawEngine engine{settings, temp.folder(), clock,
                      [] { return QDateTime(QDate(2026, 12, 12), QTime(20, 30, 15)); }};

    static QByteArray cp(const char* utf8) { return codec::cp(utf8); }

    void loadPool(const QByteArray& listFile) {
        temp.writeFile(event_files::participantList(), listFile);
        engine.loadPool(temp.path(event_files::participantList()));
    }
    // A pool of count entries "p0", "p1", ...
    void loadNumberedPool(int count) {
        QByteArray file;
        for (int i = 0; i < count; ++i)
            file += "p" + QByteArray::number(i) + "\r\n";
        loadPool(file);
    }
    void setLevel(int level, const char* name, const QByteArray& quota, const QByteArray& perDraw) {
        settings.setLevelField(level, PrizeSettings::LevelField::Name, cp(name));
        settings.setLevelField(level, PrizeSettings::LevelField::Quota, quota);
        settings.setLevelField(level, PrizeSettings::LevelField::PerDraw, perDraw);
    }
    // Select, check and pick as the draw window does; the check must pass.
    PickOutcome draw(const char* levelName) {
        const QByteArray text = cp(levelName);
        engine.selectLevel(text);
        return startAndPick(text);
    }
    PickOutcome startAndPick(const QByteArray& text) {
        const StartCheck check = engine.startChecks(text);
        EXPECT_TRUE(check.ok()) << (check.message ? check.message->text.toStdString() : "");
        return engine.pickWinners(text);
    }
    std::vector<QByteArray> poolEntries() {
        std::vector<QByteArray> out;
        for (int i = 0; i < engine.pool().count(); ++i)
            out.push_back(engine.pool().entryAt(i));
        return out;
    }
    QByteArray resultsFile() const { return temp.readFile("\\抽奖结果.txt"); }
};

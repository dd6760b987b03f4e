/*
 * Checks remote_state, which turns the prize settings, the draw state, the raw results bytes and a
 * Show description into the JSON the remote pages read. Results are lines "entry  ------  level"
 * in the codec's encoding, possibly with forfeit lines in full-width brackets. winnerCount counts
 * winner lines, and winnersSince returns the entries after a given count, which is how the current
 * draw's winners are found. The fixture sets two levels, blanks the rest and designates a winner
 * who must never appear.
 */
#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "remote/remote_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class RemoteState : public ::testing::Test {
  protected:
    void SetUp() override {
        // Levels are numbered from 1 here, and names pass through codec::cp as in the results
        // file.
        settings.setLevelField(1, PrizeSettings::LevelField::Name, codec::cp("特等奖"));
        settings.setLevelField(1, PrizeSettings::LevelField::Quota, "1");
        settings.setLevelField(1, PrizeSettings::LevelField::PerDraw, "1");
        settings.setLevelField(2, PrizeSettings::LevelField::Name, codec::cp("一等奖"));
        settings.setLevelField(2, PrizeSettings::LevelField::Quota, "3");
        settings.setLevelField(2, PrizeSettings::LevelField::PerDraw, "2");
        // Blank names for levels 3 to kLevels, so exactly two levels reach the JSON.
        for (int level = 3; level <= PrizeSettings::kLevels; ++level)
            settings.setLevelField(level, PrizeSettings::LevelField::Name, {});
        settings.setDesignated(1, 0, codec::cp("贵宾 13900000000"));
        // Two of level 2's quota of 3 are drawn, which shows up as "drawn": 2.
        state.setDrawnCount(2, 2);
    }

    // Builds one results line in the file's byte form: entry, two spaces, six dashes, two spaces,
    // level, then CRLF.
    static QByteArray line(const char* entry, const char* level) {
        return codec::cp(entry) + "  ------  " + codec::cp(level) + "\r\n";
    }

    PrizeSettings settings;
    DrawState state;
};

TEST_F(RemoteState, TellsTheLevelsTheChoiceTheWinnersAndTheResults) {
    const QByteArray results = line("张三 13800000001", "一等奖") +
                               line("李四 13800000002", "一等奖") +
                               codec::cp("（张三 13800000001---放弃领奖）\r\n");
    remote_state::Show show;
    show.levelText = codec::cp("一等奖");
    // With a count of 1 before this draw, only the second winner line belongs to the current draw.
    show.currentWinners = remote_state::winnersSince(results, 1);
    show.blackout = true;
    const QJsonObject json = remote_state::build(settings, state, results, show);

    const QJsonArray levels = json.value(QStringLiteral("levels")).toArray();
    ASSERT_EQ(levels.size(), 2);
    // levels[1] is level 2: drawn comes from DrawState, and quota and perDraw come from the
    // settings.
    EXPECT_EQ(levels[1].toObject(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("一等奖")},
                                                 {QStringLiteral("drawn"), 2},
                                                 {QStringLiteral("quota"), 3},
                                                 {QStringLiteral("perDraw"), 2}}));
    EXPECT_EQ(json.value(QStringLiteral("level")).toString(), QStringLiteral("一等奖"));
    EXPECT_FALSE(json.value(QStringLiteral("rolling")).toBool());
    EXPECT_TRUE(json.value(QStringLiteral("blackout")).toBool());
    EXPECT_EQ(json.value(QStringLiteral("winners")).toArray(),
              QJsonArray{QStringLiteral("李四 13800000002")});
    const QJsonArray all = json.value(QStringLiteral("results")).toArray();
    // The forfeit line adds no result of its own but marks the earlier winner with the same entry,
    // so there are two results and the first one is flagged.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].toObject().value(QStringLiteral("entry")).toString(),
              QStringLiteral("张三 13800000001"));
    EXPECT_TRUE(all[0].toObject().value(QStringLiteral("forfeit")).toBool());
    EXPECT_FALSE(all[1].toObject().value(QStringLiteral("forfeit")).toBool());
    EXPECT_EQ(all[1].toObject().value(QStringLiteral("level")).toString(),
              QStringLiteral("一等奖"));
}

TEST_F(RemoteState, ALevelTextThatNamesNoLevelIsNoChoice) {
    // Empty text, a level that is not set up and a prefix of a real name all give null, so only an
    // exact name chooses a level.
    for (const QByteArray& text : {QByteArray(), codec::cp("三等奖"), codec::cp("一等")}) {
        remote_state::Show show;
        show.levelText = text;
        EXPECT_TRUE(
            remote_state::build(settings, state, {}, show).value(QStringLiteral("level")).isNull());
    }
}

// Whoever holds a token sees what the audience sees, never more: no designated winner still to
// come, no name typed for a forfeit that matches no winner, no hand-edited line, and every
// entry masked as the show masks it.
TEST_F(RemoteState, OnlyWinnersAppearAndAsTheShowMasksThem) {
    // With these options the 11-digit entry comes out as 138****0001, its characters 4 to 7
    // replaced by the mask.
    settings.setFlag(PrizeSettings::Flag::MaskEnabled, true);
    settings.setOption(PrizeSettings::Option::MaskLeft, "4");
    settings.setOption(PrizeSettings::Option::MaskRight, "7");
    settings.setOption(PrizeSettings::Option::MaskChars, "****");
    // A forfeit naming no winner and a line without the separator must both be left out.
    const QByteArray results = line("13800000001", "一等奖") +
                               codec::cp("（王五 13711112222---放弃领奖）\r\n") +
                               codec::cp("手工添加 13522223333\r\n");
    remote_state::Show show;
    show.currentWinners = remote_state::winnersSince(results, 0);
    const QByteArray json = remote_state::json(settings, state, results, show);
    const QString text = QString::fromUtf8(json);
    EXPECT_TRUE(text.contains(QStringLiteral("138****0001"))) << json.constData();
    for (const QString& secret :
         {QStringLiteral("13800000001"), QStringLiteral("贵宾"), QStringLiteral("13900000000"),
          QStringLiteral("王五"), QStringLiteral("13711112222"), QStringLiteral("手工添加"),
          QStringLiteral("13522223333")})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
    // Only the one genuine winner line reaches the results array.
    EXPECT_EQ(QJsonDocument::fromJson(json)["results"].toArray().size(), 1);
}

TEST_F(RemoteState, TheWinnersOfADrawAreTheLinesAddedSinceItStarted) {
    const QByteArray before = line("甲", "一等奖");
    const QByteArray after =
        before + codec::cp("（甲---放弃领奖）\r\n") + line("乙", "一等奖") + line("丙", "一等奖");
    // Only the winner line counts, not the forfeit line, so in the longer text the entries after
    // the first are 乙 and 丙.
    EXPECT_EQ(remote_state::winnerCount(before), 1);
    EXPECT_EQ(remote_state::winnersSince(after, remote_state::winnerCount(before)),
              (QList<QByteArray>{codec::cp("乙"), codec::cp("丙")}));
    // A count beyond the file's winners gives an empty list.
    EXPECT_TRUE(remote_state::winnersSince(after, 5).isEmpty());
}

} // namespace

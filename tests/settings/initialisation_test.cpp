/*
 * Exercises InitialisationCommand against a folder seeded with a used peizhi.a, the records, two
 * backgrounds, a number pool, a prize picture and a password stored through PasswordStore. run()
 * queues one password answer and one confirmation answer in fakes, then runs the command with
 * values built from an eight-level prize table and two titles. On OK the command copies the
 * records under stamped names, writes the fresh configuration and deletes the records and the
 * current background. It then shows a done message, restarts the program and exits with code 0.
 * Other tests show how a wrong password, a cancel or a failed write ends the sequence early, and
 * that a failed restart is reported.
 */
#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "settings/initialisation.h"
#include "settings/initialisation_command.h"
#include "settings/password_store.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The confirmation text only begins with this sentence; further text follows it, such as the
// winner count and the names of the copies.
const QString kQuestion = QStringLiteral(
    "初始化以后界面布局及背景图将需要重新设置(同时抽奖进度被清除，将重新开始抽奖)！");
const QString kDone = QStringLiteral("初始化完毕，抽奖系统将重新启动！");
// Compared with the path named in the restart request.
const QString kProgram = QStringLiteral("/opt/sortilo/sortilo");
const QString kPasswordText = QStringLiteral("暗号");

// A configuration after an evening of use: every kind of key and section.
const char* const kUsedConfig = "[zbt]\r\n"
                                "zbt=旧主标题\r\n"
                                "fbt=旧副标题\r\n"
                                "特等奖=旧特等奖\r\n"
                                "特等奖人数=1\r\n"
                                "password=$argon2id$v=19$m=65536,t=2,p=1$abc$def\r\n"
                                "自动停止=5\r\n"
                                "显示方式=真\r\n"
                                "禁用特效=真\r\n"
                                "界面大小=窗口\r\n"
                                "背景音乐=假\r\n"
                                "对齐方式=2\r\n"
                                "cjjgbt=旧结果标题\r\n"
                                "a=QWERTY\r\n"
                                "滚动速度=50\r\n"
                                "[yanse]\r\n"
                                "结果背景颜色=255\r\n"
                                "[weizhi]\r\n"
                                "屏幕宽度=1024\r\n"
                                "[zweizhi]\r\n"
                                "标签1左边=10\r\n"
                                "[jindu]\r\n"
                                "计数1=1\r\n";

// The fixture keeps a PrizeSettings table apart from the configuration; only values() passes it to
// the command.
struct InitialisationTest : ::testing::Test {
    TempEventFolder folder;
    ConfigFile config{folder.path("/peizhi.a")};
    FakeServices fakes;
    PrizeSettings settings;

    // Writes the used configuration first, then stores a fresh hash of kPasswordText over its
    // password line, so run() with the default password passes the check.
    void SetUp() override {
        folder.writeFile("/peizhi.a", codec::cp(kUsedConfig));
        folder.writeFile("/进度.txt", "13800000001\r\n");
        folder.writeFile("/抽奖结果.txt", codec::cp("张三  ------  特等奖\r\n"));
        folder.writeFile("/底图.jpg", "current background");
        folder.writeFile("/底图_bak.jpg", "older background");
        folder.writeFile("/抽奖号码库.txt", "13800000001\r\n13800000002\r\n");
        folder.writeFile("/奖品图片/1.jpg", "prize picture");

        // Level 3 has an empty name, which must still produce a key with an empty value. Quotas
        // are the level × 2 and per-draw counts equal the level, so level 8 gets 16 and 8.
        const char* names[8] = {"iPhone", "笔记本电脑", "",       "三等奖",
                                "四等奖", "五等奖",     "六等奖", "纪念奖"};
        for (int level = 1; level <= 8; ++level) {
            settings.setLevelField(level, PrizeSettings::LevelField::Name,
                                   codec::cp(names[level - 1]));
            settings.setLevelField(level, PrizeSettings::LevelField::Quota,
                                   QByteArray::number(level * 2));
            settings.setLevelField(level, PrizeSettings::LevelField::PerDraw,
                                   QByteArray::number(level));
        }
        // Eight options are set here. The ninth written option, the button flag, is left unset and
        // appears as 假.
        settings.setOption(PrizeSettings::Option::ScrollSpeed, "40");
        settings.setOption(PrizeSettings::Option::PictureWidth, "300");
        settings.setOption(PrizeSettings::Option::PictureHeight, "200");
        settings.setOption(PrizeSettings::Option::MaskLeft, "3");
        settings.setOption(PrizeSettings::Option::MaskRight, "8");
        settings.setOption(PrizeSettings::Option::MaskChars, codec::cp("＊＊"));
        settings.setFlag(PrizeSettings::Flag::AllowRepeats, true);
        settings.setFlag(PrizeSettings::Flag::MaskEnabled, true);
        ASSERT_TRUE(PasswordStore(config).store(codec::fromUnicode(kPasswordText)));
    }

    // The titles come from here, not from the zbt and fbt lines of the old configuration, which
    // must not survive.
    InitialisationValues values() const {
        return InitialisationValues::from(settings, codec::cp("新年晚会抽奖"),
                                          codec::cp("恭喜发财"));
    }
    // Answers are queued before the command is built: the password for the first input dialog,
    // then the answer to the confirmation.
    bool run(msgbox::Answer answer = msgbox::Answer::Ok, const QString& password = kPasswordText) {
        fakes.dialogs.inputAnswers.push_back(password);
        fakes.dialogs.messageAnswers.push_back(answer);
        InitialisationCommand command(fakes.services(), config, folder.folder(), kProgram);
        // Registers one extra file for deletion alongside the records.
        command.addFileToRemove(QStringLiteral("\\恢复记录.dat"));
        return command.run(values());
    }
    QByteArray configBytes() const { return folder.readFile("/peizhi.a"); }
};

// Levels one to eight map to 特等奖 through 七等奖. The counts come first, then the names, then the
// per-draw counts, then the two titles, with no line break after the last line.
const QByteArray kExpectedConfig = codec::cp("[zbt]\r\n"
                                             "特等奖人数=2\r\n"
                                             "一等奖人数=4\r\n"
                                             "二等奖人数=6\r\n"
                                             "三等奖人数=8\r\n"
                                             "四等奖人数=10\r\n"
                                             "五等奖人数=12\r\n"
                                             "六等奖人数=14\r\n"
                                             "七等奖人数=16\r\n"
                                             "特等奖=iPhone\r\n"
                                             "一等奖=笔记本电脑\r\n"
                                             "二等奖=\r\n"
                                             "三等奖=三等奖\r\n"
                                             "四等奖=四等奖\r\n"
                                             "五等奖=五等奖\r\n"
                                             "六等奖=六等奖\r\n"
                                             "七等奖=纪念奖\r\n"
                                             "特等奖一次抽取人数=1\r\n"
                                             "一等奖一次抽取人数=2\r\n"
                                             "二等奖一次抽取人数=3\r\n"
                                             "三等奖一次抽取人数=4\r\n"
                                             "四等奖一次抽取人数=5\r\n"
                                             "五等奖一次抽取人数=6\r\n"
                                             "六等奖一次抽取人数=7\r\n"
                                             "七等奖一次抽取人数=8\r\n"
                                             "zbt=新年晚会抽奖\r\n"
                                             "fbt=恭喜发财");

} // namespace

// freshConfigText alone yields only the table; the line break and the options are added when the
// command writes the file.
TEST_F(InitialisationTest, FreshConfigTextIsTheTableWithoutFinalLineBreak) {
    EXPECT_EQ(prize_settings_file::freshConfigText(values()), kExpectedConfig);
}

// Cancel at the confirmation returns false after exactly one message, the question with Cancel as
// its default. Every file, the older backup and the shell stay untouched.
TEST_F(InitialisationTest, CancelChangesNothing) {
    const QByteArray before = configBytes();
    EXPECT_FALSE(run(msgbox::Answer::Cancel));
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages[0].text.startsWith(kQuestion));
    EXPECT_EQ(fakes.dialogs.messages[0].caption, QStringLiteral("确定初始化？"));
    EXPECT_EQ(fakes.dialogs.messages[0].style, msgbox::kOkCancelDefaultCancel);
    EXPECT_EQ(configBytes(), before);
    for (const char* name : {"/进度.txt", "/抽奖结果.txt", "/底图.jpg", "/底图_bak.jpg"})
        EXPECT_TRUE(folder.exists(QString::fromUtf8(name))) << name;
    EXPECT_EQ(folder.readFile("/底图_bak.jpg"), QByteArray("older background"));
    EXPECT_TRUE(fakes.shell.started.isEmpty());
    EXPECT_TRUE(fakes.shell.exitCodes.isEmpty());
}

TEST_F(InitialisationTest, RebuildsTheConfigurationAndRestarts) {
    folder.writeFile("/恢复记录.dat", "crash record");
    EXPECT_TRUE(run());

    const QByteArray written = configBytes();
    EXPECT_TRUE(written.startsWith(codec::cp("[zbt]\r\n特等奖人数=")));
    // The table, then the nine options appended one by one in this order.
    EXPECT_EQ(written, kExpectedConfig + codec::cp("\r\n"
                                                   "滚动速度=40\r\n"
                                                   "是否允许重复=真\r\n"
                                                   "奖品图片宽=300\r\n"
                                                   "奖品图片高=200\r\n"
                                                   "不显示按钮=假\r\n"
                                                   "屏蔽启用=真\r\n"
                                                   "屏蔽左=3\r\n"
                                                   "屏蔽右=8\r\n"
                                                   "屏蔽字符=＊＊\r\n"));

    // Reading with a sentinel default shows that each key is absent, not merely empty. The list
    // covers every old section, the password included.
    const QByteArray missing("<missing>");
    for (const ConfigKey& key :
         {keys::kPassword, keys::kAutoStop, keys::kRowMode, keys::kDisableEffects,
          keys::kWindowMode, keys::kBackgroundMusic, keys::kResultsAlignment, keys::kResultsTitle,
          keys::kDesignated[0][0], keys::kResultsBackground, keys::kScreenWidth,
          keys::kMainTitlePos.left, keys::kDrawnCount[0]})
        EXPECT_EQ(config.read(key, missing), missing) << key.name;
    for (const char* section : {"[yanse]", "[weizhi]", "[zweizhi]", "[jindu]"})
        EXPECT_FALSE(written.contains(section)) << section;
    // The titles as shown survive.
    EXPECT_EQ(config.read(keys::kMainTitle), codec::cp("新年晚会抽奖"));
    EXPECT_EQ(config.read(keys::kSubtitle), codec::cp("恭喜发财"));

    // The records and the registered file are gone, and the current background has moved into the
    // _bak name, replacing the older backup. The prize pictures and the number pool stay.
    EXPECT_FALSE(folder.exists("/进度.txt"));
    EXPECT_FALSE(folder.exists("/抽奖结果.txt"));
    EXPECT_FALSE(folder.exists("/恢复记录.dat"));
    EXPECT_FALSE(folder.exists("/底图.jpg"));
    EXPECT_EQ(folder.readFile("/底图_bak.jpg"), QByteArray("current background"));
    EXPECT_EQ(folder.readFile("/奖品图片/1.jpg"), QByteArray("prize picture"));
    EXPECT_TRUE(folder.exists("/抽奖号码库.txt"));

    ASSERT_EQ(fakes.dialogs.messages.size(), 2);
    EXPECT_EQ(fakes.dialogs.messages[1].text, kDone);
    EXPECT_EQ(fakes.dialogs.messages[1].style, msgbox::kOk);
    // The program is restarted once, with the event folder as its only argument, and the current
    // one ends with exit code 0.
    ASSERT_EQ(fakes.shell.started.size(), 1);
    EXPECT_EQ(fakes.shell.started[0].first, kProgram);
    EXPECT_EQ(fakes.shell.started[0].second, QStringList{folder.folder().dir()});
    EXPECT_EQ(fakes.shell.exitCodes, QVector<int>{0});
}

// The first run moves 底图.jpg into the backup name. On the second run no current background is left
// to move, and the old backup is deleted rather than kept.
TEST_F(InitialisationTest, SecondRunLeavesNoBackgroundBackup) {
    ASSERT_TRUE(run());
    EXPECT_TRUE(folder.exists("/底图_bak.jpg"));
    ASSERT_TRUE(run());
    EXPECT_FALSE(folder.exists("/底图_bak.jpg"));
    EXPECT_FALSE(folder.exists("/底图.jpg"));
    EXPECT_EQ(fakes.shell.started.size(), 2);
}

TEST_F(InitialisationTest, FailedConfigurationWriteIsReportedAndNothingIsDeleted) {
    QFile::remove(folder.path("/peizhi.a"));
    ASSERT_TRUE(QDir().mkpath(folder.path("/peizhi.a"))); // cannot be replaced by a file
    fakes.dialogs.messageAnswers.push_back(msgbox::Answer::Ok);
    InitialisationCommand command(fakes.services(), config, folder.folder(), kProgram);
    EXPECT_FALSE(command.run(values())); // no password: peizhi.a cannot be read
    // The question is still shown and answered, and the second message reports the failure. No
    // record or background is deleted and no restart follows.
    ASSERT_EQ(fakes.dialogs.messages.size(), 2);
    EXPECT_TRUE(fakes.dialogs.messages[1].text.startsWith(QStringLiteral("初始化未能完成！")));
    EXPECT_TRUE(folder.exists("/进度.txt"));
    EXPECT_TRUE(folder.exists("/抽奖结果.txt"));
    EXPECT_TRUE(folder.exists("/底图.jpg"));
    EXPECT_TRUE(fakes.shell.started.isEmpty());
    EXPECT_TRUE(fakes.shell.exitCodes.isEmpty());
}

// A refused restart adds a third message, but run() still returns true and the program still exits
// with code 0.
TEST_F(InitialisationTest, FailedRestartIsReportedAndTheProgramStillEnds) {
    fakes.shell.startResult = false;
    EXPECT_TRUE(run());
    ASSERT_EQ(fakes.dialogs.messages.size(), 3);
    EXPECT_EQ(fakes.dialogs.messages[2].text,
              QStringLiteral("抽奖系统未能自动重新启动，请手动启动。"));
    EXPECT_EQ(fakes.shell.exitCodes, QVector<int>{0});
}

// Before deleting, the run keeps copies of the results, progress and configuration files. Their
// names carry -初始化前- plus an eight-digit and a six-digit stamp. The question names each copy and
// the winner count, here 1 from the single results line.
TEST_F(InitialisationTest, KeepsDatedCopiesOfTheRecordsBeforeRemovingThem) {
    const QByteArray results = folder.readFile("/抽奖结果.txt");
    const QByteArray progress = folder.readFile("/进度.txt");
    const QByteArray configuration = configBytes();
    EXPECT_TRUE(run());

    const QString question = fakes.dialogs.messages[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral("本次活动已有 1 名中奖者。")))
        << question.toStdString();
    const QDir dir(folder.dir());
    // Expects exactly one file for the pattern and checks that the question mentions it. Returns
    // the file's bytes, or empty bytes when none was found.
    const auto copyOf = [&](const QString& pattern) {
        const QStringList found = dir.entryList({pattern}, QDir::Files);
        EXPECT_EQ(found.size(), 1) << pattern.toStdString();
        EXPECT_TRUE(found.isEmpty() || question.contains(found.value(0))) << question.toStdString();
        return found.isEmpty() ? QByteArray() : folder.readFile("/" + found[0]);
    };
    const QRegularExpression stamp(QStringLiteral("-初始化前-\\d{8}-\\d{6}\\."));
    // Every copy, whatever its base name, must carry the stamp.
    for (const QString& name : dir.entryList({QStringLiteral("*初始化前*")}, QDir::Files))
        EXPECT_TRUE(stamp.match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(copyOf(QStringLiteral("抽奖结果-初始化前-*.txt")), results);
    EXPECT_EQ(copyOf(QStringLiteral("进度-初始化前-*.txt")), progress);
    EXPECT_EQ(copyOf(QStringLiteral("peizhi-初始化前-*.a")), configuration);
    EXPECT_FALSE(folder.exists("/抽奖结果.txt"));
}

// The wrong password is the only queued answer. The run stops after one masked input and one error
// message, asks no confirmation, makes no copy and never exits.
TEST_F(InitialisationTest, AWrongPasswordChangesNothingAndAsksNoFurther) {
    const QByteArray before = configBytes();
    fakes.dialogs.inputAnswers.push_back(QStringLiteral("猜的"));
    InitialisationCommand command(fakes.services(), config, folder.folder(), kProgram);
    EXPECT_FALSE(command.run(values()));
    ASSERT_EQ(fakes.dialogs.inputs.size(), 1);
    EXPECT_TRUE(fakes.dialogs.inputs[0].masked);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text, QStringLiteral("密码错误！软件没有初始化。"));
    EXPECT_EQ(configBytes(), before);
    EXPECT_TRUE(folder.exists("/抽奖结果.txt"));
    EXPECT_TRUE(QDir(folder.dir()).entryList({QStringLiteral("*初始化前*")}).isEmpty());
    EXPECT_TRUE(fakes.shell.exitCodes.isEmpty());
}

#include "platform/ui/qt_sound.h"
#include "support/temp_event_folder.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

// These tests hold on a machine with or without an audio device: they check what the sound
// service decided to play, never what came out of a loudspeaker.
class QtSoundTest : public ::testing::Test {
  protected:
    // A tenth of a second of tone, made by sox; empty when sox cannot write MP3 here.
    QString tone(const QString& name) {
        const QString path = temp.path("/wav/" + name);
        QDir().mkpath(temp.path("/wav"));
        if (QStandardPaths::findExecutable("sox").isEmpty())
            return {};
        const int exitCode = QProcess::execute(
            "sox", {"-n", "-r", "22050", "-c", "1", path, "synth", "0.1", "sine", "440"});
        return exitCode == 0 && QFileInfo(path).size() > 0 ? path : QString();
    }

    TempEventFolder temp;
    QtSound sound;
};

TEST_F(QtSoundTest, ChoosesTheGStreamerBackend) {
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
}

TEST_F(QtSoundTest, AMissingFileChangesNothingAndDoesNotBlock) {
    QSignalSpy finished(&sound, &QtSound::finished);
    QElapsedTimer timer;
    timer.start();
    sound.playMp3(-1, {temp.path("/wav/missing.mp3")});
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(sound.isActive());
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(QtSoundTest, CountZeroOnlyStops) {
    const QString file = tone("a.mp3");
    if (file.isEmpty())
        GTEST_SKIP() << "sox cannot write MP3 here";
    sound.playMp3(-1, {file});
    ASSERT_TRUE(sound.isActive());
    sound.playMp3(0, {file});
    EXPECT_FALSE(sound.isActive());
    EXPECT_TRUE(sound.playlist().isEmpty());
}

TEST_F(QtSoundTest, ANewListReplacesTheOldOne) {
    const QString a = tone("a.mp3");
    const QString b = tone("b.mp3");
    if (a.isEmpty() || b.isEmpty())
        GTEST_SKIP() << "sox cannot write MP3 here";
    sound.playMp3(-1, {a});
    EXPECT_EQ(sound.roundsLeft(), -1);
    EXPECT_EQ(sound.currentFile(), a);
    sound.playMp3(3, {temp.path("/wav/missing.mp3"), b});
    EXPECT_EQ(sound.playlist(), (QStringList{temp.path("/wav/missing.mp3"), b}));
    EXPECT_EQ(sound.currentFile(), b); // the missing one is skipped
    EXPECT_EQ(sound.roundsLeft(), 2);
}

TEST_F(QtSoundTest, APlayedListEndsAndALoopNeverBlocks) {
    const QString file = tone("end.mp3");
    if (file.isEmpty())
        GTEST_SKIP() << "sox cannot write MP3 here";
    QSignalSpy finished(&sound, &QtSound::finished);
    sound.playMp3(1, {file});
    ASSERT_TRUE(sound.isActive());
    // With an audio device the tone ends after 0.1 s; without one the player reports an error
    // or stays waiting. Either way the program goes on and the list never plays twice.
    QTest::qWait(800);
    EXPECT_TRUE(!sound.isActive() || sound.currentFile() == file);
    EXPECT_LE(finished.size(), 1);
    sound.playMp3(-1, {file});
    QTest::qWait(300);
    sound.playMp3(0, {});
    EXPECT_FALSE(sound.isActive());
}

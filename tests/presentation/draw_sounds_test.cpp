/*
 * Checks which requests draw_sounds sends to a FakeSound that records each call's count and file
 * list. When disabled, the background tune sends nothing; when enabled, it loops one file from the
 * event's wav folder with count -1. The end sound plays one file once.
 */
#include "presentation/draw_sounds.h"
#include "support/fakes.h"
#include "support/temp_event_folder.h"

#include <gtest/gtest.h>

TEST(DrawSounds, TheTuneLoopsFromTheWavFolderOnlyWhenEnabled) {
    TempEventFolder temp;
    FakeSound sound;
    draw_sounds::startBackgroundTune(sound, temp.folder(), false);
    EXPECT_TRUE(sound.calls.isEmpty());
    draw_sounds::startBackgroundTune(sound, temp.folder(), true);
    ASSERT_EQ(sound.calls.size(), 1);
    EXPECT_EQ(sound.calls[0].count, -1);
    EXPECT_EQ(sound.calls[0].files, QStringList{temp.dir() + "/wav/bjyy.mp3"});
}

TEST(DrawSounds, TheEndSoundPlaysOnce) {
    TempEventFolder temp;
    FakeSound sound;
    draw_sounds::playEndSound(sound, temp.folder());
    ASSERT_EQ(sound.calls.size(), 1);
    EXPECT_EQ(sound.calls[0].count, 1);
    EXPECT_EQ(sound.calls[0].files, QStringList{temp.dir() + QStringLiteral("/wav/结束.mp3")});
}

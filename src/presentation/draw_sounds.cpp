/*
 * Builds each sound's path from the event folder and hands it to Sound::playMp3 as a one-file
 * list, with count -1 for the tune and 1 for the end sound.
 */
#include "presentation/draw_sounds.h"

#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/sound.h"

namespace draw_sounds {

void startBackgroundTune(Sound& sound, const EventFolder& folder, bool tuneEnabled) {
    if (tuneEnabled)
        sound.playMp3(-1, {folder.path(event_files::backgroundMusic())});
}

void playEndSound(Sound& sound, const EventFolder& folder) {
    sound.playMp3(1, {folder.path(event_files::endSound())});
}

} // namespace draw_sounds

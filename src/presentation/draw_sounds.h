#pragma once

class EventFolder;
class Sound;

// The two sounds of a draw, from the event folder's wav folder.
namespace draw_sounds {

// A draw starts: the background tune starts from its beginning and loops, when enabled.
void startBackgroundTune(Sound& sound, const EventFolder& folder, bool tuneEnabled);
// A stop's winners are picked: the tune (if any) stops and the end sound plays once.
void playEndSound(Sound& sound, const EventFolder& folder);

} // namespace draw_sounds

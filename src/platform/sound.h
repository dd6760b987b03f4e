#pragma once

#include <QStringList>

// Background MP3 playback. Every call first stops what is playing. count 0 only stops,
// a negative count loops the list without end, a positive count plays it that many times.
// Returns at once. A missing file or no audio device is silent, never an error.
class Sound {
  public:
    virtual ~Sound() = default;
    virtual void playMp3(int count, const QStringList& files) = 0;
};

#pragma once

#include "platform/sound.h"

#include <QObject>
#include <QStringList>

class QAudioOutput;
class QMediaPlayer;

// Sound on Qt Multimedia with the GStreamer backend. Plays a list of files in the background,
// a given number of times or without end. A file that is missing or cannot be played is
// skipped; a list with nothing playable stops; no audio device changes nothing else.
class QtSound : public QObject, public Sound {
    Q_OBJECT
  public:
    // Chooses the GStreamer backend for the whole program. Qt 6.4's FFmpeg backend crashes when
    // no audio device exists, so this must run before the first media player is created; the
    // constructor calls it too.
    static void selectBackend();

    explicit QtSound(QObject* parent = nullptr);
    ~QtSound() override;

    void playMp3(int count, const QStringList& files) override;

    // A list is playing (or waiting for the player).
    bool isActive() const { return m_index >= 0; }
    QStringList playlist() const { return m_files; }
    // Rounds still to come after the current one; -1 without end.
    int roundsLeft() const { return m_roundsLeft; }
    // The file being played, or the empty text.
    QString currentFile() const;

  signals:
    // The list ended by itself (all rounds played, or nothing in it could be played).
    void finished();

  private:
    void ensurePlayer();
    void stopAll();
    void playNext();
    void onMediaStatus(int status);
    void onError();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QStringList m_files;
    int m_index = -1;
    int m_roundsLeft = 0;
    bool m_playedThisRound = false;
    quint64 m_generation = 0; // drops late signals of a file or list already left
};

#include "platform/ui/qt_sound.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

void QtSound::selectBackend() {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtSound::QtSound(QObject* parent) : QObject(parent) {
    selectBackend();
}

QtSound::~QtSound() {
    if (m_player)
        m_player->stop();
}

// The player is made on first use: a program that never plays a sound never touches the
// audio system.
void QtSound::ensurePlayer() {
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onMediaStatus(int(status)); });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { onError(); });
}

QString QtSound::currentFile() const {
    return m_index >= 0 && m_index < m_files.size() ? m_files.at(m_index) : QString();
}

void QtSound::playMp3(int count, const QStringList& files) {
    stopAll();
    if (count == 0 || files.isEmpty())
        return;
    m_files = files;
    m_roundsLeft = count < 0 ? -1 : count - 1;
    m_playedThisRound = false;
    m_index = -1;
    playNext();
}

void QtSound::stopAll() {
    ++m_generation;
    if (m_player)
        m_player->stop();
    m_files.clear();
    m_index = -1;
    m_roundsLeft = 0;
}

// Moves to the next playable file, wrapping into the next round while rounds are left.
void QtSound::playNext() {
    ++m_generation; // a second end or error signal of the previous file is dropped
    for (;;) {
        ++m_index;
        if (m_index >= m_files.size()) {
            // A round in which nothing played would loop for ever without a sound.
            if (m_roundsLeft == 0 || !m_playedThisRound) {
                stopAll();
                emit finished();
                return;
            }
            if (m_roundsLeft > 0)
                --m_roundsLeft;
            m_index = 0;
            m_playedThisRound = false;
        }
        if (QFileInfo(m_files.at(m_index)).isFile())
            break;
    }
    ensurePlayer();
    const QUrl source = QUrl::fromLocalFile(QFileInfo(m_files.at(m_index)).absoluteFilePath());
    if (m_player->source() == source)
        m_player->setPosition(0);
    else
        m_player->setSource(source);
    m_player->play();
}

void QtSound::onMediaStatus(int status) {
    if (m_index < 0)
        return;
    if (status == QMediaPlayer::EndOfMedia) {
        m_playedThisRound = true;
    } else if (status != QMediaPlayer::InvalidMedia) {
        return;
    }
    // Not from inside the player's own signal: the next file is set up afterwards.
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation && m_index >= 0)
            playNext();
    });
}

void QtSound::onError() {
    if (m_index < 0)
        return;
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation && m_index >= 0)
            playNext();
    });
}

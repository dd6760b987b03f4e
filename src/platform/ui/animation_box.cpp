/*
 * Shows picture bytes in one of two ways. When the image reader reports more than one frame, or an
 * unknown frame count, it plays them as a QMovie read through a QBuffer over the kept m_data.
 * Otherwise it shows a still pixmap. clearPicture runs first on every load, because it stops and
 * frees the movie and buffer that point into the old bytes.
 */
#include "platform/ui/animation_box.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>

AnimationBox::AnimationBox(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
}

void AnimationBox::clearPicture() {
    QLabel::clear();
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
    delete m_buffer;
    m_buffer = nullptr;
    m_decoded = false;
}

bool AnimationBox::setPictureData(const QByteArray& data) {
    clearPicture();
    m_data = data;
    if (data.isEmpty())
        return false;

    QBuffer probe(&m_data);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    // imageCount() is 0 when the reader cannot tell the count, so such files are tried as movies
    // too; a single-frame file is drawn as a still.
    const bool animated = reader.supportsAnimation() && reader.imageCount() != 1;
    probe.close();

    if (animated) {
        // The buffer reads m_data in place, which is a member, so the bytes outlive the buffer and
        // the movie.
        m_buffer = new QBuffer(&m_data, this);
        m_buffer->open(QIODevice::ReadOnly);
        m_movie = new QMovie(m_buffer, QByteArray(), this);
        if (m_movie->isValid()) {
            setMovie(m_movie);
            m_movie->start();
            m_decoded = true;
            return true;
        }
        // The movie failed, but m_data survives clearPicture, so the still-image decoder below
        // still gets the bytes.
        clearPicture();
    }
    QPixmap pixmap;
    if (!pixmap.loadFromData(m_data))
        return false;
    setPixmap(pixmap);
    m_decoded = true;
    return true;
}

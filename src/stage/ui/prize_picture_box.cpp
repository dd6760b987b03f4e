/*
 * Shows one prize picture, scaled to fit the box with its aspect ratio kept and centred.
 * setPictureBytes() keeps the raw bytes. It plays them as a QMovie when the format animates with
 * more than one frame, and otherwise decodes a single still image. paintEvent() draws the current
 * movie frame directly, or a copy of the still image cached at the screen's pixel size. The
 * movie's buffer reads m_bytes in place.
 */
#include "stage/ui/prize_picture_box.h"

#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>

PrizePictureBox::PrizePictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("动画框_奖品图片"));
    // The widget does not fill its background, so whatever lies behind it shows around the fitted
    // picture.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(72, 296, 248, 240);
}

PrizePictureBox::~PrizePictureBox() {
    stopMovie();
}

void PrizePictureBox::showLevelPicture(const EventFolder& folder, int level) {
    // A level of 0 or below clears the picture by passing empty bytes.
    setPictureBytes(level > 0 ? files::readFileBytes(folder.path(event_files::prizePicture(level)))
                              : QByteArray());
}

void PrizePictureBox::setPictureBytes(const QByteArray& bytes) {
    // The old movie is stopped before m_bytes is replaced, because its buffer reads m_bytes.
    stopMovie();
    m_bytes = bytes;
    m_image = QImage();
    m_scaled = QImage();
    if (!bytes.isEmpty()) {
        // The probe buffer only serves the reader that inspects the format; the movie gets a
        // buffer of its own.
        QBuffer probe(&m_bytes);
        probe.open(QIODevice::ReadOnly);
        QImageReader reader(&probe);
        reader.setAutoTransform(true);
        if (reader.supportsAnimation() && reader.imageCount() > 1) {
            m_movieData = new QBuffer(&m_bytes, this);
            m_movieData->open(QIODevice::ReadOnly);
            m_movie = new QMovie(m_movieData, QByteArray(), this);
            if (m_movie->isValid()) {
                connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
                m_movie->start();
            } else {
                // When the movie is not valid it is dropped, and the still-image path below
                // decodes the bytes instead.
                stopMovie();
            }
        }
        if (!m_movie)
            m_image = reader.read();
    }
    update();
}

void PrizePictureBox::stopMovie() {
    if (m_movie) {
        m_movie->stop();
        // The movie is deleted before its buffer because it reads from that buffer.
        delete m_movie;
        m_movie = nullptr;
    }
    delete m_movieData;
    m_movieData = nullptr;
}

QSize PrizePictureBox::pictureSize() const {
    if (m_movie)
        return m_movie->currentImage().size();
    return m_image.size();
}

QRect PrizePictureBox::pictureRect() const {
    const QSize source = pictureSize();
    if (source.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    // Example: a 400x200 picture in a 248x240 box fits to 248x124 and is placed at (0, 58).
    const QSize fitted = source.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PrizePictureBox::paintEvent(QPaintEvent*) {
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    if (m_movie) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_movie->currentImage());
        return;
    }
    // Scaled in device pixels: sharp on a high-density screen.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(target.size()) * ratio).toSize();
    // The scaled copy is redone only when the target's device size or the pixel ratio changes, not
    // on every paint.
    if (m_scaled.size() != devicePixels || m_scaled.devicePixelRatio() != ratio) {
        // The target already has the picture's aspect ratio, so scaling to it exactly does not
        // distort the image.
        m_scaled = m_image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawImage(target.topLeft(), m_scaled);
}

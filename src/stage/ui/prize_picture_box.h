#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

class EventFolder;
class QBuffer;
class QMovie;

// The prize picture box `动画框_奖品图片`. It keeps the raw bytes of the last loaded picture
// file and paints the picture scaled into its own size, keeping the aspect ratio and centred;
// the rest of the box stays transparent. Animated GIFs play.
class PrizePictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PrizePictureBox(QWidget* parent = nullptr);
    ~PrizePictureBox() override;

    // Empty or undecodable bytes leave the box without a picture (the bytes are kept).
    void setPictureBytes(const QByteArray& bytes);
    QByteArray pictureBytes() const { return m_bytes; }
    // The picture of a prize level (1..8) from the event folder's 奖品图片; level 0 for none
    // empties the box.
    void showLevelPicture(const EventFolder& folder, int level);
    // Whether the bytes decode as a picture (JPEG, PNG, GIF, BMP, ...).
    bool hasPicture() const { return !m_image.isNull() || m_movie != nullptr; }
    // Where the picture is drawn inside the box.
    QRect pictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void stopMovie();
    QSize pictureSize() const;

    QByteArray m_bytes;
    QImage m_image;
    // The still picture scaled to the box, made once per size: the box is repainted under
    // every frame of the fireworks, and scaling a photo each time would cost a lot.
    QImage m_scaled;
    QBuffer* m_movieData = nullptr;
    QMovie* m_movie = nullptr;
};

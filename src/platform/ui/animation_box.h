#pragma once

#include <QByteArray>
#include <QLabel>

class QBuffer;
class QMovie;

// Shows a picture given as the raw bytes of its file, animated formats (GIF) included,
// stretched to the box. Keeps the bytes, so callers can ask what it holds.
class AnimationBox : public QLabel {
    Q_OBJECT
  public:
    explicit AnimationBox(QWidget* parent = nullptr);

    // Replaces the picture. Empty or undecodable data leaves the box empty. Returns whether the
    // data decoded as a picture.
    bool setPictureData(const QByteArray& data);
    const QByteArray& pictureData() const { return m_data; }
    bool hasPicture() const { return m_decoded; }

  private:
    void clearPicture();

    QByteArray m_data;
    bool m_decoded = false;
    QBuffer* m_buffer = nullptr;
    QMovie* m_movie = nullptr;
};

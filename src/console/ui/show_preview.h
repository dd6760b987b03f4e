#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QTimer;

// A live, scaled picture of the show for the operator. It follows the show's own repaints
// (the show's window asks to be repainted whenever anything on it changes) and renders the
// show at the preview's size at most a few times a second, so a rolling draw costs the
// preview a small, fixed number of renders per second.
class ShowPreview : public QWidget {
    Q_OBJECT
  public:
    // The shortest time between two renders.
    static constexpr int kMinIntervalMs = 200;

    explicit ShowPreview(QWidget& show, QWidget* parent = nullptr);

    // The last picture rendered (for tests and the screenshot).
    const QImage& picture() const { return m_picture; }
    int renderCount() const { return m_renders; }
    // Renders now (the console was just shown, or the preview resized).
    void renderNow();

    QSize sizeHint() const override { return {480, 270}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void scheduleRender();
    QRect pictureRect() const;

    QPointer<QWidget> m_show;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_sinceRender;
    QImage m_picture;
    int m_renders = 0;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <memory>

class CelebrationOverlay;
class DrawWindow;
class LibraryRandom;
class QWidget;

// The celebration after a stop: unless effects are disabled, fireworks over the draw window
// for four seconds, one of three shows picked at random. At most one plays at a time; a new
// draw start or the effects check box cancels it at once.
class CelebrationController : public QObject {
    Q_OBJECT
  public:
    // Whether the operator switched the effects off; asked at every celebration.
    using EffectsDisabled = std::function<bool()>;
    CelebrationController(QWidget& stage, EffectsDisabled effectsDisabled, LibraryRandom& random,
                          QObject* parent = nullptr);
    // The celebration of the draw window: the sparks leave the winners' text alone, and the
    // start button takes the keyboard back when a show starts.
    static std::unique_ptr<CelebrationController>
    overDrawWindow(DrawWindow& window, EffectsDisabled effectsDisabled, LibraryRandom& random);

    // Where the sparks must leave the stage alone (the winners' text), in the stage's
    // coordinates; without one the sparks may go anywhere.
    using KeepClear = std::function<QRegion()>;
    void setKeepClear(KeepClear keepClear) { m_keepClear = std::move(keepClear); }

    // Tests shorten the show; the program keeps the default.
    void setDurationMs(int milliseconds) { m_durationMs = milliseconds; }
    int durationMs() const { return m_durationMs; }

    // After the winners of a stop are shown.
    void celebrate();
    // Closes a showing celebration; nothing when none shows.
    void cancel();
    bool isShowing() const;
    CelebrationOverlay* overlay() const;

  signals:
    // The show started with this style (1..3); the start button should take the focus back.
    void started(int style);
    void focusStartButtonRequested();
    // The show closed, by time or cancelled.
    void finished();

  private:
    QWidget& m_stage;
    EffectsDisabled m_effectsDisabled;
    LibraryRandom& m_random;
    int m_durationMs;
    KeepClear m_keepClear;
    QPointer<CelebrationOverlay> m_overlay;
};

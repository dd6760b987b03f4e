/*
 * Starts and cancels the fireworks overlay over a stage and follows it through a QPointer, which
 * turns null once the closed overlay deletes itself. celebrate() checks the effects switch, closes
 * any running show, and draws the style and the seed from the shared random source before building
 * the overlay.
 */
#include "presentation/ui/celebration_controller.h"

#include "platform/library_random.h"
#include "platform/ui/image_button.h"
#include "presentation/ui/celebration_overlay.h"
#include "stage/ui/announcement_area.h"
#include "stage/ui/draw_window.h"

#include <QWidget>

CelebrationController::CelebrationController(QWidget& stage, EffectsDisabled effectsDisabled,
                                             LibraryRandom& random, QObject* parent)
    : QObject(parent), m_stage(stage), m_effectsDisabled(std::move(effectsDisabled)),
      m_random(random), m_durationMs(CelebrationOverlay::kDefaultDurationMs) {}

std::unique_ptr<CelebrationController>
CelebrationController::overDrawWindow(DrawWindow& window, EffectsDisabled effectsDisabled,
                                      LibraryRandom& random) {
    auto celebration =
        std::make_unique<CelebrationController>(window, std::move(effectsDisabled), random);
    // The window is captured by reference, so it must outlive every later celebration of this
    // controller.
    celebration->setKeepClear([&window] { return announcement_area::textRegion(window); });
    connect(celebration.get(), &CelebrationController::focusStartButtonRequested, &window,
            [&window] {
                if (ImageButton* start = window.startButton())
                    start->setFocus();
            });
    return celebration;
}

void CelebrationController::celebrate() {
    if (m_effectsDisabled())
        return;
    // The old overlay closes first, so at most one show plays; its closing still emits finished.
    cancel();
    // One of the three shows, picked as the program always picked its firework movie.
    m_random.seed();
    const int style = m_random.nextInt(1, 3);
    // The state right after the style is picked seeds the show, so one random sequence replays
    // both the style and the show.
    const quint32 showSeed = m_random.state();
    m_overlay = new CelebrationOverlay(&m_stage, fireworks::Style(style), showSeed, m_durationMs);
    connect(m_overlay, &CelebrationOverlay::finished, this, &CelebrationController::finished);
    m_overlay->setKeepClear(m_keepClear);
    m_overlay->start();
    emit started(style);
    emit focusStartButtonRequested();
}

void CelebrationController::cancel() {
    if (m_overlay)
        m_overlay->close();
}

// A closed overlay lingers until its deferred deletion; it no longer counts.
bool CelebrationController::isShowing() const {
    return m_overlay && !m_overlay->isHidden();
}

CelebrationOverlay* CelebrationController::overlay() const {
    // Null when no show was made yet, or once the closed overlay has deleted itself.
    return m_overlay.data();
}

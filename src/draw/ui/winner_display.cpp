/*
 * Helpers that put a draw's state on the draw window: progress text and its width, the rolling
 * text, the winners and congratulation, an immediate repaint, and control stacking. Text arrives
 * as code-page bytes and is converted to Unicode for the labels.
 */
#include "draw/ui/winner_display.h"

#include "draw/announcement.h"
#include "draw/winner_selection.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace winner_display {

void setProgressText(DrawWindow& window, const QByteArray& text) {
    window.progressLabel()->setText(codec::toUnicode(text));
    fitProgressWidth(window);
}

void fitProgressWidth(DrawWindow& window) {
    TransparentLabel* progress = window.progressLabel();
    // The width comes from announce::progressLine, measured on the label's text converted back to
    // the code page; the height is kept.
    const int width = announce::progressLine(codec::fromUnicode(progress->text())).width;
    progress->resize(width, progress->height());
}

void widenCongratulation(DrawWindow& window) {
    // Falls back to the primary screen before the window is on a screen. With neither, the width
    // stays as it was.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    TransparentLabel* congrats = window.congratsLabel();
    if (screen)
        congrats->resize(screen->geometry().width(), congrats->height());
}

void clearForDraw(DrawWindow& window) {
    window.congratsLabel()->clear();
    window.winnersLabel()->hide();
}

void showRolling(DrawWindow& window, const QByteArray& text, int height) {
    WinnersLabel* winners = window.winnersLabel();
    // Resizes only when the height differs, so an unchanged height causes no resize on each
    // refresh.
    if (winners->height() != height)
        winners->resize(winners->width(), height);
    winners->showText(codec::toUnicode(text));
    winners->show();
}

void showWinners(DrawWindow& window, const PickOutcome& outcome) {
    WinnersLabel* winners = window.winnersLabel();
    winners->setText(codec::toUnicode(outcome.winnerLabel));
    // The text is always replaced, but the label is shown only when there are winners.
    if (!outcome.winners.isEmpty())
        winners->show();
    if (!outcome.congratulation.isEmpty()) {
        window.congratsLabel()->setText(codec::toUnicode(outcome.congratulation));
        window.congratsLabel()->show();
    }
    if (outcome.progressChanged) {
        setProgressText(window, outcome.progress.text);
        // Once progress changes, the progress and level labels take the subtitle's colour.
        const QColor subtitleColour = textColour(window.subtitle());
        setTextColour(window.progressLabel(), subtitleColour);
        setTextColour(window.levelLabel(), subtitleColour);
    }
}

void paintNow(DrawWindow& window) {
    // A hidden window has nothing on screen to update.
    if (!window.isVisible())
        return;
    QRegion changed;
    // Only the visible labels, clipped to the window, are repainted. repaint draws at once, so
    // DrawCycle's winners are on screen before it writes the results file.
    for (QWidget* label : {static_cast<QWidget*>(window.winnersLabel()),
                           static_cast<QWidget*>(window.congratsLabel()),
                           static_cast<QWidget*>(window.progressLabel())})
        if (label->isVisible())
            changed += label->geometry().intersected(window.rect());
    window.repaint(changed);
}

// Each raise puts the control on top, so the stop button ends topmost, above the start button and
// the selector.
void raiseDrawControls(DrawWindow& window) {
    window.levelSelector()->raise();
    window.startButton()->raise();
    window.stopButton()->raise();
}

} // namespace winner_display

/*
 * Gives the draw window its start-up look: its geometry from the stage screen, the titles from the
 * configuration, the stored background colour and picture, the default widget placement and the
 * title heights. Each step reads the widgets' current sizes and positions, so the order in
 * applyInitialLook matters. The button handle is placed early and then again inside
 * applyDefaultLayout, after the start button has been centred. Centring and bottom placement use
 * the stage screen's area, not the window's own size.
 */
#include "app/ui/stage_look.h"

#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/ui/colorref.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "settings/titles.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace stage_look {
namespace {

// The screen the draw window shows on (the projector when the operator chose one).
QRect screenArea(const DrawWindow& window) {
    const QScreen* screen = window.stageScreen();
    // With no stage screen, a 1024×768 area at the origin is used.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

void setWidth(QWidget* widget, int width) {
    widget->resize(width, widget->height());
}
void setLeft(QWidget* widget, int left) {
    widget->move(left, widget->y());
}
void setTop(QWidget* widget, int top) {
    widget->move(widget->x(), top);
}

int titleHeight(const QWidget* title) {
    // A 20-point font gives floor(20 × 1.8) = 36 pixels.
    return conversions::floorToInt(QFontInfo(title->font()).pointSizeF() * 1.8);
}

} // namespace

void sizeToScreen(DrawWindow& window) {
    window.setGeometry(screenArea(window));
    // This is the same area just given to the window, so each title spans the full window width.
    const int width = screenArea(window).width();
    setWidth(window.mainTitle(), width);
    setWidth(window.congratsLabel(), width);
    setWidth(window.subtitle(), width);
}

void showTitles(DrawWindow& window, const ConfigFile& config) {
    window.mainTitle()->setText(codec::toUnicode(titles::read(config, titles::Title::Main)));
    window.subtitle()->setText(codec::toUnicode(titles::read(config, titles::Title::Sub)));
}

void placeButtonHandle(DrawWindow& window) {
    const ImageButton* start = window.startButton();
    // The handle's top-left corner is the button's top-right corner: a button at x 100 that is 80
    // wide puts the handle at x 180.
    window.buttonHandle()->move(start->x() + start->width(), start->y());
}

void applyBackgroundColour(DrawWindow& window, const ConfigFile& config) {
    const QByteArray stored = config.read(keys::kWindowBackground);
    // An empty value keeps the current background colour.
    if (stored.isEmpty())
        return;
    // The stored text is parsed as an integer COLORREF and turned into a QColor.
    window.setBackgroundColour(colourFromColorref(quint32(conversions::textToInt(stored))));
}

void loadBackground(DrawWindow& window, const EventFolder& folder) {
    window.setBackgroundPicture(files::readFileBytes(folder.path(event_files::background())));
    // The labels take the subtitle's colour as it is at this moment.
    const QColor subtitleColour = textColour(window.subtitle());
    setTextColour(window.progressLabel(), subtitleColour);
    setTextColour(window.levelLabel(), subtitleColour);
}

void applyDefaultLayout(DrawWindow& window) {
    const QSize screen = screenArea(window).size();
    for (ImageButton* button : {window.startButton(), window.stopButton()})
        setLeft(button, conversions::truncToInt(screen.width() / 2.0 - button->width() / 2.0));
    // Only x and width change; y and height are kept.
    window.winnersLabel()->setGeometry(0, window.winnersLabel()->y(), screen.width(),
                                       window.winnersLabel()->height());
    setLeft(window.congratsLabel(), 0);
    LevelSelector* selector = window.levelSelector();
    // The bottom edge sits 60 pixels above the screen's bottom: a screen 768 high and a selector
    // 24 high give a top of 684.
    setTop(selector, conversions::truncToInt(screen.height() - selector->height() - 60.0));
    for (QWidget* label : {static_cast<QWidget*>(window.levelLabel()),
                           static_cast<QWidget*>(window.progressLabel())})
        setTop(label, conversions::truncToInt(screen.height() - label->height() - 55.0));
    // The handle stays at the button it moves.
    placeButtonHandle(window);
}

void applyTitleHeights(DrawWindow& window) {
    for (QWidget* title :
         {static_cast<QWidget*>(window.mainTitle()), static_cast<QWidget*>(window.subtitle())})
        title->resize(title->width(), titleHeight(title));
}

void applyInitialLook(DrawWindow& window, const ConfigFile& config, const EventFolder& folder) {
    sizeToScreen(window);
    showTitles(window, config);
    placeButtonHandle(window);
    applyBackgroundColour(window, config);
    loadBackground(window, folder);
    applyDefaultLayout(window);
    applyTitleHeights(window);
    // The start button takes keyboard focus first.
    window.startButton()->setFocus(Qt::OtherFocusReason);
}

} // namespace stage_look

#pragma once

#include <QRegion>

class DrawWindow;

// Where the announcement's text stands on the draw window, in the window's coordinates: each
// winner's cell of the winners label and the text of the congratulation line, with a small
// margin. Effects drawn over the stage leave this region alone so every name stays readable.
namespace announcement_area {

QRegion textRegion(const DrawWindow& window);

} // namespace announcement_area

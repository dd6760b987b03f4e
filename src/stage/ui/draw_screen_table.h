#pragma once

#include <QColor>
#include <QRect>
#include <span>

// The controls of the draw screen as designed: name, kind, place, look and mouse behaviour.
// DrawWindow builds the screen from this table; start-up and layout editing move the controls
// afterwards.
namespace stage {

enum class Kind { TransparentLabel, ImageButton, LevelSelector, PictureBox };

struct ControlSpec {
    const char* name;
    Kind kind;
    QRect geometry;
    bool visibleAtStart;
    const char* face; // nullptr: the application's default face
    int pixelHeight;  // character height in pixels; 0: the default size
    bool bold;
    QRgb colour;
    int alignment; // Qt::Alignment
    const char* text;
    const char* hint;
    bool leftClickFocusesStart; // a left click gives the focus back to the start button
    bool rightClickPopsMenu;    // a right press opens the popup menu
};

std::span<const ControlSpec> drawScreenControls();

// The window as designed: size, position and background colour.
inline constexpr QRect kDesignedWindow{50, 50, 1000, 760};
inline constexpr QRgb kDesignedBackground = 0xFFFF0000; // red

} // namespace stage

#pragma once

class QMenuBar;
struct PopupMenu;

// The console's menu bar: the draw window's popup menu entries, grouped for a desktop
// window. They are the very same actions (and submenus), so a command runs the same code
// whether the operator picks it on the show or in the console.
namespace console_menus {

void build(QMenuBar& bar, const PopupMenu& menu);

} // namespace console_menus

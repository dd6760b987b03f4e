#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

// The draw window's popup menu "更换" with its entries and submenus, in order. Entries are found
// by their exact text; every text in the menu is unique.
namespace popup_menu {

QMenu* build(QWidget* parent);

// The last, disabled line of the menu that tells where the pool came from and which encoding
// the participant list was read in.
QAction* poolOriginEntry(const QMenu* menu);

// The entry (or submenu entry) with exactly this text, searched through the submenus, or null.
QAction* findEntry(const QMenu* menu, const QString& text);

} // namespace popup_menu

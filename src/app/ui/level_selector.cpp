/*
 * An editable combo box of level names that keeps the typed text when the list changes. Each
 * change is made with signals blocked, and then the typed text and the selection are put back, so
 * listeners see no change while the list is refilled.
 */
#include "app/ui/level_selector.h"

#include <QLineEdit>
#include <QSignalBlocker>

LevelSelector::LevelSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed text is never added as an item; only addLevel adds entries.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setCurrentIndex(-1);
    setEditText(QString());
}

void LevelSelector::clearLevels() {
    const QString typed = currentText();
    const QSignalBlocker blocker(this);
    clear();
    setCurrentIndex(-1);
    setEditText(typed);
}

void LevelSelector::addLevel(const QString& name) {
    const QString typed = currentText();
    const int index = currentIndex();
    const QSignalBlocker blocker(this);
    addItem(name);
    setCurrentIndex(index);
    setEditText(typed);
}

QStringList LevelSelector::levels() const {
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << itemText(i);
    return names;
}

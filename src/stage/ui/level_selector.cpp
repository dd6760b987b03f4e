/*
 * An editable combo box whose list is rebuilt only through clearLevels() and addLevel(). Each of
 * these blocks signals and restores the typed text around the change, and addLevel() restores the
 * current index as well. After each addition and each font change, it measures the longest item
 * through the style, widens itself if needed and reports the growth through grown().
 */
#include "stage/ui/level_selector.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

LevelSelector::LevelSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // NoInsert keeps typed text out of the list, so only addLevel() adds names.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Warm colours that sit well on the festive red screen.
    setStyleSheet(
        QStringLiteral("QComboBox { background: #fff7e0; color: #8b0000; border: 1px solid #d4a017;"
                       " border-radius: 4px; padding: 0 2px 0 4px; }"
                       "QComboBox:focus { border: 1px solid #ffd24a; }"
                       "QComboBox QAbstractItemView { background: #fff7e0; color: #8b0000;"
                       " selection-background-color: #c8201a; selection-color: #ffe9a8; }"));
    // The selector starts with no item selected and an empty edit line.
    setCurrentIndex(-1);
    setEditText(QString());
}

void LevelSelector::clearLevels() {
    const QString typed = currentText();
    // The blocker holds until the function returns, so clearing and restoring the text emits no
    // index or text change.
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
    // Adding the first item to an empty combo box selects it; restoring the saved index (-1 when
    // nothing was chosen) undoes that selection.
    setCurrentIndex(index);
    setEditText(typed);
    fitToLevels();
}

void LevelSelector::fitToLevels() {
    if (count() == 0)
        return; // nothing to show yet: the designed width stands
    int textWidth = 0;
    for (int i = 0; i < count(); ++i)
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(itemText(i)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // sizeFromContents adds the style's frame, arrow and padding to the bare size of the longest
    // text.
    const QSize needed = style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                   QSize(textWidth, fontMetrics().height()), this);
    const int growth = needed.width() - width();
    // The selector only grows. Example: a needed width of 180 at a current width of 150 resizes it
    // to 180 and emits grown(30); a needed width of 140 leaves it unchanged.
    if (growth <= 0)
        return;
    resize(needed.width(), height());
    emit grown(growth);
}

void LevelSelector::changeEvent(QEvent* event) {
    // The style sheet keeps the edit line on the default font; it follows the selector's.
    if (event->type() == QEvent::FontChange && lineEdit())
        lineEdit()->setFont(font());
    QComboBox::changeEvent(event);
    // Refitting after a font change keeps the width in step with the new text metrics.
    if (event->type() == QEvent::FontChange)
        fitToLevels();
}

QStringList LevelSelector::levels() const {
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << itemText(i);
    return names;
}

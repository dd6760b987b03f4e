/*
 * Shows one row per prize level in a five-column read-only table and turns a click on any cell
 * into levelClicked with that row's level. Every cell stores its level under Qt::UserRole, and
 * levelAt and rowOfLevel read the first column back instead of counting rows. showRows rebuilds
 * every cell on each call and sizes the table to the rows given.
 */
#include "console/ui/levels_table.h"

#include "platform/text_codec.h"

#include <QHeaderView>

namespace {

QTableWidgetItem* cell(const QString& text, int level, bool chosen) {
    auto* item = new QTableWidgetItem(text);
    // Every cell carries the level, but levelAt reads only the first column's.
    item->setData(Qt::UserRole, level);
    // Enabled only, so no cell can be selected or edited.
    item->setFlags(Qt::ItemIsEnabled);
    if (chosen) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(QColor(255, 214, 102));
        item->setForeground(Qt::black);
    }
    return item;
}

} // namespace

LevelsTable::LevelsTable(QWidget* parent) : QTableWidget(0, 5, parent) {
    setObjectName(QStringLiteral("consoleLevels"));
    setHorizontalHeaderLabels({QStringLiteral("奖项"), QStringLiteral("已抽 / 名额"),
                               QStringLiteral("每次抽取"), QStringLiteral("剩余名额"),
                               QStringLiteral("指定中奖")});
    verticalHeader()->hide();
    // All eight levels fit without scrolling at the designed size.
    verticalHeader()->setDefaultSectionSize(26);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A row with no first cell gives level 0, which is never emitted.
        if (const int level = levelAt(row))
            emit levelClicked(level);
    });
}

void LevelsTable::showRows(const QList<console_levels::Row>& rows, int chosenLevel) {
    setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const console_levels::Row& r = rows[i];
        const bool chosen = r.level == chosenLevel;
        setItem(i, 0, cell(codec::toUnicode(r.name), r.level, chosen));
        setItem(i, 1, cell(QStringLiteral("%1 / %2").arg(r.drawn).arg(r.quota), r.level, chosen));
        setItem(i, 2, cell(QString::number(r.perDraw), r.level, chosen));
        setItem(i, 3, cell(QString::number(r.placesLeft), r.level, chosen));
        setItem(
            i, 4,
            cell(r.designatedToCome ? QStringLiteral("%1 名").arg(r.designatedToCome) : QString(),
                 r.level, chosen));
    }
}

int LevelsTable::levelAt(int row) const {
    const QTableWidgetItem* first = item(row, 0);
    return first ? first->data(Qt::UserRole).toInt() : 0;
}

int LevelsTable::rowOfLevel(int level) const {
    for (int row = 0; row < rowCount(); ++row)
        if (levelAt(row) == level)
            return row;
    // -1 when no row holds the level.
    return -1;
}

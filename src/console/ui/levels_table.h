#pragma once

#include "console/console_levels.h"

#include <QTableWidget>

// The console's table of prize levels: name, drawn / quota, winners per draw, places left and
// the designated winners still to come (a count, never a name). The chosen level is
// highlighted; a click on a row asks for that level.
class LevelsTable : public QTableWidget {
    Q_OBJECT
  public:
    explicit LevelsTable(QWidget* parent = nullptr);

    void showRows(const QList<console_levels::Row>& rows, int chosenLevel);
    // The level (1..8) of a row, 0 for none.
    int levelAt(int row) const;
    int rowOfLevel(int level) const;

  signals:
    void levelClicked(int level);
};

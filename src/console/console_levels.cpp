#include "console/console_levels.h"

#include "draw/draw_state.h"
#include "draw/prize_settings.h"
#include "platform/conversions.h"

#include <algorithm>

namespace console_levels {
namespace {

int wholeNumber(const QByteArray& text) {
    return conversions::truncToInt(conversions::textToNumber(text));
}

// Designated winner slot s takes the level's place quota - s; it is still to come while fewer
// winners than that place have been drawn.
int designatedToCome(const PrizeSettings& settings, int level, int quota, int drawn) {
    int count = 0;
    for (int slot = 0; slot < 3; ++slot) {
        if (!settings.designated(level, slot).isEmpty() && quota - slot > drawn)
            ++count;
    }
    return count;
}

} // namespace

QList<Row> rows(const PrizeSettings& settings, const DrawState& state) {
    QList<Row> result;
    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        const QByteArray name = settings.name(level);
        if (name.isEmpty())
            continue;
        Row row;
        row.level = level;
        row.name = name;
        row.drawn = state.drawnCount(level);
        row.quota = wholeNumber(settings.quota(level));
        row.perDraw = wholeNumber(settings.perDraw(level));
        row.placesLeft = std::max(0, row.quota - row.drawn);
        row.designatedToCome = designatedToCome(settings, level, row.quota, row.drawn);
        result.push_back(row);
    }
    return result;
}

int nextLevelUp(const QList<Row>& rows, int chosenLevel) {
    // Rows run from the special prize (top) down; "up" is toward the front of the list.
    qsizetype from = rows.size();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].level == chosenLevel) {
            from = i;
            break;
        }
    }
    for (qsizetype i = from - 1; i >= 0; --i) {
        if (rows[i].placesLeft > 0)
            return rows[i].level;
    }
    return 0;
}

} // namespace console_levels

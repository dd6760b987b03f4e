/*
 * Builds the printable results text from the results log. Each row of results_table::build goes
 * into a group for its level, with groups in the order their levels first appear, or into a
 * trailing list when the row has no level or no place number. A group's heading counts only
 * winners not marked forfeited, while its lines keep forfeited winners with a marker.
 */
#include "results/results_printout.h"

#include "platform/text_codec.h"
#include "results/results_table.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace results_printout {
namespace {

struct Group {
    QByteArray level;
    QStringList lines;
    int winners = 0;
};

QString entryText(const results_table::Row& row) {
    QStringList parts;
    for (const QByteArray& part : row.entry)
        parts << codec::toUnicode(part);
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString body(const QByteArray& resultsText, const QDateTime& printedAt) {
    const results_table::Table table = results_table::build(resultsText, nullptr);
    QList<Group> groups;
    QStringList others;
    for (const results_table::Row& row : table.rows) {
        const QString forfeit = row.forfeited ? QStringLiteral("（放弃领奖）") : QString();
        // An unmatched forfeit row carries the last level but number 0, so it lands here rather
        // than in a group.
        if (row.level.isEmpty() || row.number == 0) {
            others << QStringLiteral("  %1%2").arg(entryText(row), forfeit);
            continue;
        }
        // A linear search keeps the groups in first-seen order, and levels are compared as raw
        // code-page bytes.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.level == row.level; });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{row.level, {}, 0});
        group->lines << QStringLiteral("  %1. %2%3").arg(row.number).arg(entryText(row), forfeit);
        if (!row.forfeited)
            ++group->winners;
    }
    QString text = QStringLiteral("打印时间：%1\n")
                       .arg(printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    for (const Group& group : groups) {
        text +=
            QStringLiteral("\n%1（%2 名）\n").arg(codec::toUnicode(group.level)).arg(group.winners);
        text += group.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    if (!others.isEmpty())
        text += QStringLiteral("\n其它记录\n") + others.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

} // namespace results_printout

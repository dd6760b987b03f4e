#include "draw/forfeit_match.h"

#include "draw/results_log.h"
#include "platform/text_codec.h"

#include <QList>
#include <QStringList>

namespace forfeit_match {
namespace {

struct Winner {
    QByteArray entry;
    QByteArray level;
    bool forfeited = false;
};

// The winners of the log in order; a forfeit line marks the latest unmarked winner whose
// entry it names exactly (as the program records it).
QList<Winner> winnersOf(const QByteArray& resultsText) {
    QList<Winner> winners;
    for (const ResultsLog::Line& line : ResultsLog::readLines(resultsText)) {
        if (line.kind == ResultsLog::Line::Kind::Winner) {
            winners.append({line.entry, line.level});
            continue;
        }
        if (line.kind != ResultsLog::Line::Kind::Forfeit)
            continue;
        for (qsizetype i = winners.size() - 1; i >= 0; --i) {
            if (!winners[i].forfeited && winners[i].entry == line.entry) {
                winners[i].forfeited = true;
                break;
            }
        }
    }
    return winners;
}

QString quoted(const QByteArray& text) {
    return QStringLiteral("“%1”").arg(codec::toUnicode(text));
}

} // namespace

Match find(const QByteArray& resultsText, const QByteArray& levelText, const QByteArray& typed) {
    const QByteArray wanted = typed.trimmed();
    const QString level = codec::toUnicode(levelText);
    if (wanted.isEmpty())
        return {{}, QStringLiteral("没有输入放弃领奖的中奖人，没有记录放弃。")};
    QList<QByteArray> open; // distinct entries of the level still holding their prize
    for (const Winner& winner : winnersOf(resultsText))
        if (!winner.forfeited && winner.level == levelText && !open.contains(winner.entry))
            open.append(winner.entry);
    for (const QByteArray& entry : open)
        if (entry == typed || entry.trimmed() == wanted)
            return {entry, {}};
    // Compared as text, so a part never starts in the middle of a two-byte character.
    const QString part = codec::toUnicode(wanted);
    QList<QByteArray> holding;
    for (const QByteArray& entry : open)
        if (codec::toUnicode(entry).contains(part))
            holding.append(entry);
    if (holding.size() == 1)
        return {holding.first(), {}};
    if (holding.isEmpty())
        return {{},
                QStringLiteral("%1 不是%2尚未放弃的中奖人，没有记录放弃。\r\n\r\n"
                               "请输入该奖项中奖名单上的名字或号码。")
                    .arg(quoted(wanted), level)};
    QStringList listed;
    for (const QByteArray& entry : holding.mid(0, 5))
        listed << quoted(entry);
    return {{},
            QStringLiteral("%1 与%2的 %3 名中奖人相符：%4%5\r\n\r\n"
                           "请输入完整的中奖条目，没有记录放弃。")
                .arg(quoted(wanted), level)
                .arg(holding.size())
                .arg(listed.join(QStringLiteral("、")),
                     holding.size() > 5 ? QStringLiteral("……") : QString())};
}

} // namespace forfeit_match

/*
 * Turns the settings, draw counts, results text and the show's own flags into one JSON object;
 * build assembles it from helpers for the levels and the results, json serialises it, and
 * winnersSince and winnerCount read winner lines from the same results text. Every entry goes
 * through the masking step before it reaches the output.
 */
#include "remote/remote_state.h"

#include "draw/draw_state.h"
#include "draw/masking.h"
#include "draw/prize_settings.h"
#include "draw/results_log.h"
#include "platform/conversions.h"
#include "platform/text_codec.h"
#include "results/results_table.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace remote_state {
namespace {

int wholeNumber(const QByteArray& text) {
    // Converts a setting's text to a number and truncates it to an int, for the quota and per-draw
    // counts.
    return conversions::truncToInt(conversions::textToNumber(text));
}

QJsonArray levels(const PrizeSettings& settings, const DrawState& state) {
    QJsonArray list;
    for (int level = 1; level <= PrizeSettings::kLevels; ++level) {
        const QByteArray name = settings.name(level);
        // Levels without a name are left out, so the array can be shorter than kLevels and its
        // positions need not match level numbers.
        if (name.isEmpty())
            continue;
        list.append(QJsonObject{{QStringLiteral("name"), codec::toUnicode(name)},
                                {QStringLiteral("drawn"), state.drawnCount(level)},
                                {QStringLiteral("quota"), wholeNumber(settings.quota(level))},
                                {QStringLiteral("perDraw"), wholeNumber(settings.perDraw(level))}});
    }
    return list;
}

QString shown(const QByteArray& entry, const PrizeSettings& settings) {
    return codec::toUnicode(masking::maskForDisplay(entry, settings));
}

// Only rows that are winners of a level: a forfeit line that matches no winner holds a name
// the operator typed, which need not be anybody who won.
QJsonArray results(const QByteArray& buffer, const PrizeSettings& settings) {
    QJsonArray list;
    const results_table::Table table = results_table::build(buffer, nullptr);
    for (const results_table::Row& row : table.rows) {
        if (row.number <= 0 || row.level.isEmpty())
            continue;
        list.append(QJsonObject{{QStringLiteral("level"), codec::toUnicode(row.level)},
                                {QStringLiteral("entry"), shown(row.entry.join(' '), settings)},
                                {QStringLiteral("forfeit"), row.forfeited}});
    }
    return list;
}

} // namespace

QJsonObject build(const PrizeSettings& settings, const DrawState& state,
                  const QByteArray& resultsBuffer, const Show& show) {
    QJsonArray winners;
    // Current winners come from the show, not from the results text, and are masked the same way.
    for (const QByteArray& entry : show.currentWinners)
        winners.append(shown(entry, settings));
    // The level is reported only when the selector's text names a configured level; any other text
    // gives null.
    const bool named = settings.firstLevelNamed(show.levelText) != 0;
    return QJsonObject{{QStringLiteral("levels"), levels(settings, state)},
                       {QStringLiteral("level"), named
                                                     ? QJsonValue(codec::toUnicode(show.levelText))
                                                     : QJsonValue(QJsonValue::Null)},
                       {QStringLiteral("rolling"), show.rolling},
                       {QStringLiteral("winners"), winners},
                       {QStringLiteral("results"), results(resultsBuffer, settings)},
                       {QStringLiteral("blackout"), show.blackout}};
}

QByteArray json(const PrizeSettings& settings, const DrawState& state,
                const QByteArray& resultsBuffer, const Show& show) {
    return QJsonDocument(build(settings, state, resultsBuffer, show))
        .toJson(QJsonDocument::Compact);
}

QList<QByteArray> winnersSince(const QByteArray& resultsBuffer, qsizetype before) {
    const QList<ResultsLog::WinnerLine> lines = ResultsLog::winnerLines(resultsBuffer);
    QList<QByteArray> entries;
    // A negative count is read as 0; with five winner lines, before = 3 gives the fourth and
    // fifth, and before >= 5 gives an empty list.
    for (qsizetype i = std::max<qsizetype>(before, 0); i < lines.size(); ++i)
        entries << lines[i].entry;
    return entries;
}

qsizetype winnerCount(const QByteArray& resultsBuffer) {
    return ResultsLog::winnerLines(resultsBuffer).size();
}

} // namespace remote_state

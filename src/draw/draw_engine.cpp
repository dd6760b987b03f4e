/*
 * Runs a draw from pool loading through the start checks, the rolling display and the picking to
 * the results file, delegating to the pool, level counters, generator, results log and selector it
 * owns. The selector and levels hold references to the same state object, so counters change in
 * one place. startChecks must pass before picking, since it fixes the per-draw count and
 * designated winners; pickWinnersToBuffer queues buffer lengths that writeDrawResults drains.
 */
#include "draw/draw_engine.h"

#include "draw/announcement.h"
#include "draw/masking.h"
#include "draw/prize_settings.h"
#include "draw/rolling_text.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The header declares m_state, m_random and m_pool before m_levels and m_selection, so the
// references passed to those two are to objects already constructed.
DrawEngine::DrawEngine(PrizeSettings& settings, const EventFolder& folder, Clock& clock,
                       ResultsLog::Now now)
    : m_settings(settings), m_random(clock), m_levels(settings, m_state),
      m_results(folder, std::move(now)),
      m_selection(m_pool, m_random, m_state, m_levels, settings) {}

DrawEngine::~DrawEngine() = default;

void DrawEngine::beginPoolLoad(const QString& path, PoolLoader::Origin origin) {
    m_loader = std::make_unique<PoolLoader>(m_pool, files::readFileBytes(path),
                                            PoolFilter::fromSettings(m_settings), origin);
    m_listEncoding = m_loader->encoding();
}

bool DrawEngine::continuePoolLoad(qint64 maxLines) {
    // With no loader, either never begun or already finished, the load counts as complete.
    if (!m_loader)
        return true;
    if (!m_loader->loadLines(maxLines))
        return false;
    // Dropping the loader makes poolLoadPercent report 100 and later calls return true at once.
    // Only here does the next winner number become 1.
    m_loader.reset();
    m_state.setNextWinnerNumber(1);
    return true;
}

int DrawEngine::poolLoadPercent() const {
    return m_loader ? m_loader->percentDone() : 100;
}

void DrawEngine::loadPool(const QString& path) {
    beginPoolLoad(path);
    continuePoolLoad(-1);
}

LevelSelection DrawEngine::selectLevel(const QByteArray& levelText) {
    return m_levels.select(levelText);
}

StartCheck DrawEngine::startChecks(const QByteArray& levelText) {
    // The size limit is checked first, so an oversized pool ends the program even when the level
    // would also be refused.
    if (m_pool.exceedsLimit())
        return {StartCheck::Kind::TooManyEntries, draw_messages::tooManyEntries()};
    if (auto refusal = m_levels.checkAvailableForDraw(levelText))
        return {StartCheck::Kind::Refused, refusal};
    if (m_pool.isEmpty())
        return {StartCheck::Kind::EmptyPool, draw_messages::poolEmpty()};
    // Only a start that passes every check replaces the designated winners and per-draw count; a
    // refused start leaves the previous draw's values.
    m_drawDesignated = m_levels.currentDesignatedWinners(levelText);
    m_state.setPerDrawCount(m_levels.currentPerDrawCount(levelText));
    return {};
}

int DrawEngine::autoStopIntervalMs() const {
    const QByteArray text = m_settings.option(PrizeSettings::Option::AutoStop);
    // Exactly "0" means no auto-stop. Any other text is converted: "2.5" gives 2500 ms, and a
    // negative result is clamped to 0.
    if (text == "0")
        return 0;
    return std::max(0, conversions::truncToInt(conversions::textToNumber(text) * 1000));
}

QByteArray DrawEngine::rollingText(int perDrawCount, bool rowMode) {
    m_random.seedRandom();
    // Masked as the winners are, or the rolling would show what masking hides.
    const bool masked = m_settings.flag(PrizeSettings::Flag::MaskEnabled);
    const auto display = [this](const QByteArray& entry) {
        return masking::maskForDisplay(entry, m_settings);
    };
    return buildRollingText(m_pool, m_random, perDrawCount, announce::entrySeparator(rowMode),
                            masked ? EntryDisplay(display) : EntryDisplay());
}

QByteArray DrawEngine::rollingText() {
    return rollingText(m_state.perDrawCount(), m_settings.flag(PrizeSettings::Flag::RowMode));
}

int DrawEngine::rollingLabelHeight(double fontPointSize) const {
    // Example: a 12-point font gives floor(21.6) = 21 pixels, times a per-draw count of 3, which
    // is 63.
    return conversions::floorToInt(fontPointSize * 1.8) * m_state.perDrawCount();
}

PickOutcome DrawEngine::pickWinners(const QByteArray& levelText) {
    PickOutcome outcome = pickWinnersToBuffer(levelText);
    outcome.resultsWriteError = writeDrawResults();
    return outcome;
}

PickOutcome DrawEngine::pickWinnersToBuffer(const QByteArray& levelText) {
    auto record = [&](const PickedWinner& winner) {
        m_results.appendResult(winner.entry, levelText);
        // The buffer length after each winner marks one version of the file, so writeDrawResults
        // can write every prefix in order.
        m_unwrittenVersions.append(m_results.buffer().size());
    };
    const auto hasWon = [this](const QByteArray& entry) { return m_results.hasWinner(entry); };
    return m_selection.pick(levelText, m_state.perDrawCount(), m_drawDesignated, record, hasWon);
}

std::optional<QString> DrawEngine::writeDrawResults() {
    // Waiting for the disk after every winner would cost several milliseconds each: the
    // versions are only renamed into place, and one wait at the end puts the last on the disk.
    std::optional<QString> lastWriteError;
    // The queue is emptied before writing, so a later call never rewrites these versions even
    // after a failure; the buffer still holds every winner.
    const QList<qsizetype> versions = std::exchange(m_unwrittenVersions, {});
    for (const qsizetype length : versions) {
        QString error;
        // A later success clears an earlier error, so only the last version's outcome is reported.
        // Example: with three versions where the second fails and the third succeeds, no error is
        // returned.
        if (m_results.save(&error, files::Durability::Deferred, length))
            lastWriteError.reset();
        else
            lastWriteError = error;
    }
    // The single wait for the disk happens only when something was written and the last version
    // succeeded.
    if (!versions.isEmpty() && !lastWriteError) {
        QString error;
        if (!m_results.flushToDisk(&error))
            lastWriteError = error;
    }
    return lastWriteError;
}

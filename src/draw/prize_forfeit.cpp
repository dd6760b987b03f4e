#include "draw/prize_forfeit.h"

#include "draw/draw_engine.h"

#include <algorithm>

namespace forfeit {

QString prompt() {
    return QStringLiteral("如确定某人放弃领奖，请输入此人名单(或号码),然后点【确定】\r\n\r\n"
                          "否则，请点击【取消】");
}

QString title() {
    return QStringLiteral("确定当前某人放弃领奖吗？");
}

std::optional<QString> refusal(const DrawState& state, int level, const QByteArray& levelText) {
    if (levelText.isEmpty())
        return QStringLiteral("没有选择抽奖等级！请选择！");
    // Before the pool is loaded the number is still 0: nobody has been drawn either.
    const bool nobodyDrawn =
        level != 0 ? state.drawnCount(level) <= 0 : state.nextWinnerNumber() <= 1;
    if (nobodyDrawn)
        return QStringLiteral("当前奖项还没有人抽取！");
    // A forfeit in the middle of a draw would hand its place to the running draw unseen.
    if (state.rolling())
        return QStringLiteral("正在抽奖，请先停止滚动，再记录放弃领奖。");
    return std::nullopt;
}

Outcome record(DrawEngine& engine, const QByteArray& levelText, const QByteArray& name) {
    DrawState& state = engine.state();
    Outcome outcome;
    outcome.level = engine.levels().firstMatch(levelText);
    int keptWinners = 0;
    if (outcome.level != 0) {
        keptWinners = std::max(0, state.drawnCount(outcome.level) - 1);
        // Below its quota again, the level is offered and drawn once more.
        state.setDrawnCount(outcome.level, keptWinners);
        state.setFullMark(outcome.level, keptWinners);
        state.setNextWinnerNumber(keptWinners + 1);
        engine.levels().refreshCurrentQuota(levelText);
    } else {
        state.setNextWinnerNumber(state.nextWinnerNumber() - 1);
        keptWinners = state.nextWinnerNumber() - 1;
    }
    state.setProgressText(announce::progressText(levelText, keptWinners));
    outcome.progress = announce::progressLine(state.progressText());
    engine.results().appendForfeit(name);
    return outcome;
}

} // namespace forfeit

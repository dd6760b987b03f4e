// The results file is read back by resume and by crash recovery, which takes in the winners it
// holds. Any bytes parse without fault into winners whose lines are in the text and whom the
// log knows as winners; a log written result by result (forfeits between) reads back exactly
// the results written.
#include "draw/results_log.h"
#include "fuzz_support.h"

namespace {

// An entry or level name as the draw writes it: one line.
QByteArray oneLine(QByteArray text) {
    text.replace('\r', ' ').replace('\n', ' ');
    return text;
}

void checkAnyText(const QByteArray& text) {
    ResultsLog log{EventFolder(fuzz::scratchFolder())};
    log.resumeWithBuffer(text);
    for (const ResultsLog::WinnerLine& winner : ResultsLog::winnerLines(text)) {
        FUZZ_CHECK(!winner.entry.isEmpty() && !winner.entry.contains('\n'));
        FUZZ_CHECK(!winner.levelName.contains(ResultsLog::resultSeparator()));
        FUZZ_CHECK(text.contains(winner.entry + ResultsLog::resultSeparator() + winner.levelName));
        FUZZ_CHECK(log.hasWinner(winner.entry));
    }
}

void checkWrittenResults(fuzz::Input& input) {
    ResultsLog log{EventFolder(fuzz::scratchFolder())};
    QList<ResultsLog::WinnerLine> written;
    while (!input.atEnd()) {
        const std::uint8_t kind = input.byte();
        const QByteArray entry = oneLine(input.piece(40));
        const QByteArray levelName = oneLine(input.piece(20));
        if (kind & 1) {
            if (!entry.contains(ResultsLog::resultSeparator()))
                log.appendForfeit(entry);
            continue;
        }
        const QByteArray line = entry + ResultsLog::resultSeparator() + levelName;
        // Only a line whose last separator is the written one reads back as written.
        if (entry.isEmpty() || line.lastIndexOf(ResultsLog::resultSeparator()) != entry.size())
            continue;
        log.appendResult(entry, levelName);
        written.append({entry, levelName});
        FUZZ_CHECK(log.hasWinner(entry));
    }
    const QList<ResultsLog::WinnerLine> read = ResultsLog::winnerLines(log.buffer());
    FUZZ_CHECK(read.size() == written.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        FUZZ_CHECK(read[i].entry == written[i].entry && read[i].levelName == written[i].levelName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    if (input.byte() & 1) {
        checkWrittenResults(input);
    } else {
        checkAnyText(input.rest());
    }
    return 0;
}

// The saved progress is 进度.txt (the pool left) and the drawn counts in peizhi.a, both open
// to hand editing between two days of an event. Any bytes load and resume without fault; the
// counts resume as their number texts read; a save of what was resumed, resumed again, gives
// back the same pool and counts, and 进度.txt then holds every entry followed by CR LF.
#include "config/config_file.h"
#include "config/config_keys.h"
#include "draw/draw_state.h"
#include "draw/participant_pool.h"
#include "draw/pool_loader.h"
#include "draw/results_log.h"
#include "event/progress_file.h"
#include "fuzz_support.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/event_folder.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

struct Resumed {
    ParticipantPool pool;
    DrawState state;
};

void resume(const EventFolder& folder, const ConfigFile& config, Resumed& into) {
    PoolFilter everyone;
    everyone.allowRepeats = true;
    PoolLoader(into.pool, files::readFileBytes(folder.path(event_files::progress())), everyone,
               PoolLoader::Origin::OwnFile)
        .loadAll();
    ResultsLog results(folder);
    progress_file::restore(config, into.state, results);
}

QByteArray configText(fuzz::Input& input) {
    QByteArray text = "[" + codec::cp(keys::kDrawnCount[0].section) + "]\r\n";
    for (const ConfigKey& key : keys::kDrawnCount)
        text += codec::cp(key.name) + '=' + input.piece(16) + "\r\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const EventFolder folder(fuzz::scratchFolder());
    fuzz::writeScratchFile(folder.path(event_files::configuration()), configText(input));
    fuzz::writeScratchFile(folder.path(event_files::progress()), input.rest());
    files::deleteFile(folder.path(event_files::results()));
    ConfigFile config(folder.path(event_files::configuration()));

    Resumed first;
    resume(folder, config, first);
    for (int level = 1; level <= DrawState::kLevels; ++level)
        FUZZ_CHECK(first.state.drawnCount(level) ==
                   conversions::textToInt(config.read(keys::kDrawnCount[level - 1])));

    QString error;
    FUZZ_CHECK(progress_file::save(folder, config, first.state, first.pool, &error));
    FUZZ_CHECK(files::readFileBytes(folder.path(event_files::progress())) ==
               first.pool.progressBytes());
    Resumed second;
    resume(folder, config, second);
    FUZZ_CHECK(second.pool.count() == first.pool.count());
    for (int i = 0; i < first.pool.count(); ++i)
        FUZZ_CHECK(second.pool.entryAt(i) == first.pool.entryAt(i));
    for (int level = 1; level <= DrawState::kLevels; ++level)
        FUZZ_CHECK(second.state.drawnCount(level) == first.state.drawnCount(level));
    return 0;
}

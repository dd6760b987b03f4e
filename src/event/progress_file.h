#pragma once

#include <QString>

class ConfigFile;
class DrawState;
class EventFolder;
class ParticipantPool;
class ResultsLog;

// The saved draw progress: the remaining pool in 进度.txt (every entry followed by CR LF, the
// last one included; an empty pool gives an empty file) and the drawn count of each level in
// section jindu of peizhi.a. The results themselves are in the results file.
namespace progress_file {

bool exists(const EventFolder& folder);

// Replaces 进度.txt in one atomic step (a crash during the save leaves the previous file),
// then writes the drawn counts 计数1..计数8. On failure returns false with what failed (file
// name and reason) in error, and the earlier pool and counts are put back.
bool save(const EventFolder& folder, ConfigFile& config, const DrawState& state,
          const ParticipantPool& pool, QString* error);

// Resume: the drawn counts from jindu (a missing key gives 0) and the results buffer from the
// results file. The pool comes from 进度.txt through the ordinary pool load.
void restore(const ConfigFile& config, DrawState& state, ResultsLog& results);

} // namespace progress_file

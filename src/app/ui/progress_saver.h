#pragma once

class DrawProgram;

// Saving the draw progress at exit, behind the please-wait window: the drawn counts and
// 进度.txt, then the confirmation. A failed save tells the operator what failed (file name
// and reason) so the program can stay open for another try.
namespace progress_saver {

// True when saved and confirmed.
bool save(DrawProgram& program);

} // namespace progress_saver

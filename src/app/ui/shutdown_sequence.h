#pragma once

struct ProgramParts;
class RecoveryRecorder;

// The exit, from the window's close button and from the menu entry "退出": the positions
// (with the reference screen size) and the masking settings are written, then the operator
// chooses: Yes saves the progress and ends, No ends at once, Cancel keeps the window open
// with the draw unchanged. A failed save keeps the program open as well. A normal end removes
// the crash-recovery record.
namespace shutdown_sequence {

// True when the program ends.
bool run(const ProgramParts& program, RecoveryRecorder& recovery);

} // namespace shutdown_sequence

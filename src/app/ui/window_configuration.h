#pragma once

struct ProgramParts;

// Start-up: peizhi.a applied to the draw window, its settings panel and the draw state, in
// this order, each step reading its keys afresh: the window size mode; row display, effects,
// automatic stop, background colour and masking; the designated winners; the per-draw counts,
// scroll delay, repeats and the hidden buttons; quotas and names; the music check marks; the
// prize picture box; the fonts of the four screen labels.
namespace window_configuration {

void apply(const ProgramParts& program);

} // namespace window_configuration

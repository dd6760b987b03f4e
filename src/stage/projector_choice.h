#pragma once

#include <QList>
#include <QSize>

// Which screen the show takes when the operator has not chosen one: on an extended desktop
// (a laptop with a projector) the largest screen other than the primary, since the projector
// is where the audience looks; on a tie the first such screen in the system's order. With one
// screen, that screen.
namespace projector_choice {

// sizes in the system's order; primary is the index of the primary screen. Returns an index,
// or -1 for an empty list.
int defaultStageScreen(const QList<QSize>& sizes, int primary);

} // namespace projector_choice

/*
 * Picks the largest screen other than primary. On a tie the first stays, since only a strictly
 * larger area replaces it. With no other screen, it returns primary if that index is valid, else
 * 0.
 */
#include "stage/projector_choice.h"

namespace projector_choice {

int defaultStageScreen(const QList<QSize>& sizes, int primary) {
    if (sizes.isEmpty())
        return -1;
    int best = -1;
    qint64 bestArea = -1;
    for (int i = 0; i < int(sizes.size()); ++i) {
        const qint64 area = qint64(sizes[i].width()) * sizes[i].height();
        if (i != primary && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best < 0)
        return primary >= 0 && primary < int(sizes.size()) ? primary : 0;
    return best;
}

} // namespace projector_choice

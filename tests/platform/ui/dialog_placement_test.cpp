/*
 * Tests dialog_placement::place, which returns a top-left corner for a dialog. It keeps the
 * centred position when no keep-clear area overlaps it, and otherwise moves the dialog to the
 * bottom or top screen edge, kEdgeMargin in, so that it avoids the areas. It leaves the dialog
 * centred when an area covers the whole screen.
 */
#include "platform/ui/dialog_placement.h"

#include <gtest/gtest.h>

TEST(DialogPlacement, ADialogOverTheShowMovesClearOfItOrCoversTheLeast) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect centred(760, 440, 400, 200);
    struct Case {
        const char* what;
        QList<QRect> keepClear;
        QPoint expected;
    };
    for (const Case& c : {
             Case{"nothing to keep clear", {}, centred.topLeft()},
             Case{"the show is elsewhere", {QRect(0, 0, 300, 300)}, centred.topLeft()},
             Case{"winners in the middle: the bottom",
                  {QRect(200, 300, 1520, 500)},
                  QPoint(760, 1080 - 200 - dialog_placement::kEdgeMargin)},
             Case{"winners down to the bottom: the top",
                  {QRect(200, 300, 1520, 780)},
                  QPoint(760, dialog_placement::kEdgeMargin)},
             Case{"the whole screen: left as it is", {screen}, centred.topLeft()},
         }) {
        const QPoint placed = dialog_placement::place(centred, screen, c.keepClear);
        EXPECT_EQ(placed, c.expected) << c.what;
        // Only moved dialogs are checked for overlap, since the full-screen case stays centred and
        // overlaps by necessity.
        if (c.expected == centred.topLeft())
            continue;
        for (const QRect& area : c.keepClear)
            EXPECT_FALSE(QRect(placed, centred.size()).intersects(area)) << c.what;
    }
}

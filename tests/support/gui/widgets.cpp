/*
 * Shows and activates test windows with QTest's waits, and turns each timeout into a failing
 * assertion that names the step.
 */
#include "support/gui/widgets.h"

#include <QTest>

testing::AssertionResult activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return testing::AssertionFailure() << "the window did not become active";
    return testing::AssertionSuccess();
}

testing::AssertionResult showAndActivate(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return testing::AssertionFailure() << "the window was not shown";
    // Activation is only tried once the window is on screen.
    return activate(window);
}

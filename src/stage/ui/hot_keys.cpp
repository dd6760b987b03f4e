/*
 * Creates the two program-wide shortcuts as children of the draw window and forwards them: F1 to
 * the window's results request, Ctrl+Shift+K to showing its switch label.
 */
#include "stage/ui/hot_keys.h"

#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"

#include <QShortcut>

HotKeys::HotKeys(DrawWindow& window) : QObject(&window) {
    auto* results = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    results->setObjectName(QStringLiteral("hotKeyF1"));
    // ApplicationShortcut fires while any window of the program is active; with auto-repeat off, a
    // held key triggers only once.
    results->setContext(Qt::ApplicationShortcut);
    results->setAutoRepeat(false);
    connect(results, &QShortcut::activated, &window, &DrawWindow::resultsRequested);

    auto* reveal = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &window);
    reveal->setObjectName(QStringLiteral("hotKeyCtrlShiftK"));
    reveal->setContext(Qt::ApplicationShortcut);
    reveal->setAutoRepeat(false);
    connect(reveal, &QShortcut::activated, &window, [&window] { window.switchLabel()->show(); });
}

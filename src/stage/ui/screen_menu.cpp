/*
 * Keeps one checkable entry per attached screen at the end of the draw window's 界面大小 menu, below a
 * separator, and only while two or more screens exist. The constructor ties rebuild to the
 * application's screen-list signals, and updateChecks to the menu opening and to the window's
 * stage-screen change, then builds once. Choosing an entry emits screenChosen with that screen.
 * The check marks are recomputed from the window's current stage screen rather than kept by the
 * actions.
 */
#include "stage/ui/screen_menu.h"

#include "stage/ui/draw_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

ScreenMenu::ScreenMenu(DrawWindow& window, QObject* parent) : QObject(parent), m_window(window) {
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenMenu::rebuild);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenMenu::rebuild);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ScreenMenu::rebuild);
    connect(window.menu().windowSize, &QMenu::aboutToShow, this, &ScreenMenu::updateChecks);
    connect(&window, &DrawWindow::stageScreenChanged, this, &ScreenMenu::updateChecks);
    rebuild();
}

QString ScreenMenu::entryText(int number, const QScreen& screen) {
    const QSize size = screen.geometry().size();
    QString text = QStringLiteral("屏幕%1：%2（%3×%4）")
                       .arg(number)
                       .arg(screen.name())
                       .arg(size.width())
                       .arg(size.height());
    if (&screen == QGuiApplication::primaryScreen())
        text += QStringLiteral(" 主屏幕");
    return text;
}

void ScreenMenu::rebuild() {
    QMenu* menu = m_window.menu().windowSize;
    // Deleting the old actions takes them out of the menu, so a rebuild never leaves duplicate
    // entries; the separator goes the same way and is made again only when it is needed.
    qDeleteAll(m_entries);
    m_entries.clear();
    delete m_separator;
    m_separator = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return;
    m_separator = menu->addSeparator();
    for (int i = 0; i < screens.size(); ++i) {
        QAction* entry = menu->addAction(entryText(i + 1, *screens[i]));
        entry->setObjectName(QStringLiteral("screenChoice%1").arg(i + 1));
        entry->setCheckable(true);
        // A QPointer, so a screen detached before its entry is triggered yields null and no
        // signal, instead of a dangling pointer.
        const QPointer<QScreen> screen = screens[i];
        connect(entry, &QAction::triggered, this, [this, screen] {
            if (screen)
                emit screenChosen(screen);
            updateChecks();
        });
        m_entries << entry;
    }
    updateChecks();
}

void ScreenMenu::updateChecks() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* stage = m_window.stageScreen();
    // Entries and screens match by index, as rebuild made them; bounding by both lists covers a
    // screen list that changed before rebuild ran.
    for (int i = 0; i < m_entries.size() && i < screens.size(); ++i)
        m_entries[i]->setChecked(screens[i] == stage);
}

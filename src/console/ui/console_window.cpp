/*
 * Lays out the console window in two columns. On the left are the blackout banner, the big draw
 * button with its progress label, the levels table and the results panel. On the right are the
 * show preview, the status panel and a line listing the clicker keys. group() wraps each panel in
 * a titled box. The window only builds and exposes these widgets: showDrawButtonAsStop switches
 * the button between its two looks, and shownChanged reports every show and hide.
 */
#include "console/ui/console_window.h"

#include "console/ui/levels_table.h"
#include "console/ui/results_panel.h"
#include "console/ui/show_preview.h"
#include "console/ui/status_panel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wraps content in a titled box with an 8-pixel margin; the box owns the layout and the content,
// and gets its parent once it is added to a column.
QGroupBox* group(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(content);
    return box;
}

} // namespace

ConsoleWindow::ConsoleWindow(QWidget& show, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("consoleWindow"));
    resize(kDesignedSize);
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(12);
    // Stretch factors 11 and 9 split the spare width in 20 parts, 11 for the left column and 9 for
    // the right.
    columns->addWidget(buildLeftColumn(), 11);
    columns->addWidget(buildRightColumn(show), 9);
    setCentralWidget(central);
}

QWidget* ConsoleWindow::buildLeftColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // Starts hidden; nothing in this class shows it, so it appears only when shown through
    // blackoutBanner().
    m_blackout = new QLabel(QStringLiteral("投影已黑屏"));
    m_blackout->setObjectName(QStringLiteral("consoleBlackout"));
    m_blackout->setAlignment(Qt::AlignCenter);
    m_blackout->setStyleSheet(QStringLiteral(
        "background: #000; color: #ffd040; font-size: 20px; font-weight: bold; padding: 6px;"));
    m_blackout->hide();
    layout->addWidget(m_blackout);

    auto* drawRow = new QHBoxLayout;
    m_drawButton = new QPushButton;
    m_drawButton->setObjectName(QStringLiteral("consoleDrawButton"));
    m_drawButton->setMinimumHeight(84);
    // Without focus the button cannot be triggered by a space key meant for something else.
    m_drawButton->setFocusPolicy(Qt::NoFocus);
    // Gives the button its idle text and green style before the window is first shown.
    showDrawButtonAsStop(false);
    drawRow->addWidget(m_drawButton, 3);
    m_progress = new QLabel;
    m_progress->setObjectName(QStringLiteral("consoleProgress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    drawRow->addWidget(m_progress, 2);
    layout->addLayout(drawRow);

    m_levels = new LevelsTable;
    // Room for eight 26-pixel rows plus 30 for the header: 8 × 26 + 30 = 238 pixels.
    m_levels->setMinimumHeight(8 * 26 + 30);
    layout->addWidget(group(QStringLiteral("奖项（点击选择）"), m_levels), 4);
    m_results = new ResultsPanel;
    layout->addWidget(group(QStringLiteral("中奖名单"), m_results), 6);
    return column;
}

QWidget* ConsoleWindow::buildRightColumn(QWidget& show) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The preview gets the show widget itself so it can watch its repaints and render it.
    m_preview = new ShowPreview(show);
    layout->addWidget(group(QStringLiteral("投影画面"), m_preview), 5);
    m_status = new StatusPanel;
    layout->addWidget(group(QStringLiteral("状态"), m_status), 4);
    auto* keys = new QLabel(QStringLiteral("翻页笔：PageDown 开始/停止 · PageUp 上一个奖项 · "
                                           "B 或 . 黑屏 · F1 结果 · Ctrl+K 操作台"));
    keys->setObjectName(QStringLiteral("consoleKeys"));
    keys->setWordWrap(true);
    keys->setStyleSheet(QStringLiteral("color: #606060;"));
    layout->addWidget(keys);
    return column;
}

void ConsoleWindow::showDrawButtonAsStop(bool stop) {
    m_drawButton->setText(stop ? QStringLiteral("停止") : QStringLiteral("开始抽奖"));
    m_drawButton->setStyleSheet(
        stop ? QStringLiteral("QPushButton { font-size: 30px; font-weight: bold; color: white;"
                              " background: #c62828; border-radius: 10px; }")
             : QStringLiteral("QPushButton { font-size: 30px; font-weight: bold; color: white;"
                              " background: #2e7d32; border-radius: 10px; }"));
}

void ConsoleWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Emitted after the base handling, so a listener already finds the window shown; hideEvent
    // does the same for hiding.
    emit shownChanged(true);
}

void ConsoleWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    emit shownChanged(false);
}

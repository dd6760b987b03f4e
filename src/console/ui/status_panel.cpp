/*
 * Builds the console's status column of six word-wrapped labels stacked top to bottom and updates
 * them as the controller reports the pool, the list encoding, the two writes, free space and the
 * remote links. The texts come from the console_status helpers. A failed write or a low-space line
 * gets a bold red style sheet, and the next report that is not a failure clears it again.
 */
#include "console/ui/status_panel.h"

#include <QLabel>
#include <QVBoxLayout>

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("consoleStatus"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The labels are created in this order, which is also their top-to-bottom order in the layout;
    // their object names let style sheets and lookups find each one.
    m_pool = addLine("statusPool");
    m_encoding = addLine("statusEncoding");
    m_results = addLine("statusResultsFile");
    m_recovery = addLine("statusRecovery");
    m_space = addLine("statusFreeSpace");
    m_links = addLine("statusLinks");
    // The no-write-yet texts are set at once, so the two write lines are not blank before the
    // first save.
    showResultsWrite(std::nullopt);
    showRecoveryWrite(std::nullopt);
    showLinks(QStringLiteral("远程遥控 / 备用电脑：未启用"));
    // The stretch after the last label keeps the lines packed at the top when the panel is taller
    // than its text.
    layout->addStretch(1);
}

QLabel* StatusPanel::addLine(const char* objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    // layout() is the QVBoxLayout made in the constructor, so addLine works only after that layout
    // exists.
    layout()->addWidget(label);
    return label;
}

void StatusPanel::showPool(qsizetype poolSize, const QString& encodingLine) {
    m_pool->setText(console_status::poolLine(poolSize));
    m_encoding->setText(encodingLine);
}

namespace {

void showWrite(QLabel* label, const QString& what,
               const std::optional<console_status::WriteOutcome>& last) {
    label->setText(console_status::writeLine(what, last));
    // Only a write that happened and failed is highlighted; nullopt (no write yet) and a success
    // both set an empty style sheet, removing an earlier red.
    label->setStyleSheet(last && !last->ok ? QStringLiteral("color: #d00000; font-weight: bold;")
                                           : QString());
}

} // namespace

void StatusPanel::showResultsWrite(const std::optional<console_status::WriteOutcome>& last) {
    showWrite(m_results, QStringLiteral("抽奖结果.txt"), last);
}

void StatusPanel::showRecoveryWrite(const std::optional<console_status::WriteOutcome>& last) {
    showWrite(m_recovery, QStringLiteral("恢复记录"), last);
}

void StatusPanel::showFreeSpace(qint64 bytesAvailable) {
    const console_status::SpaceLine line = console_status::freeSpaceLine(bytesAvailable);
    m_space->setText(line.text);
    m_space->setStyleSheet(line.warning ? QStringLiteral("color: #d00000; font-weight: bold;")
                                        : QString());
}

void StatusPanel::showLinks(const QString& text) {
    m_links->setText(text);
}

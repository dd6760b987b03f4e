/*
 * Backs the export menu entry: the results log saves its buffer to its own file, and that file is
 * then handed to the desktop shell to open. Each failure is reported in a message box and makes
 * run return false. A failed save opens nothing.
 */
#include "results/ui/results_export.h"

#include "draw/results_log.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "stage/ui/draw_window.h"

#include <QAction>

ResultsExport::ResultsExport(DrawWindow& window, ResultsLog& results, Services services,
                             QObject* parent)
    : QObject(parent), m_results(results), m_services(services) {
    connect(window.menu().exportResults, &QAction::triggered, this, &ResultsExport::run);
}

bool ResultsExport::run() {
    const Services& services = m_services;
    QString error;
    if (!m_results.save(&error)) {
        services.dialogs.messageBox(QStringLiteral("抽奖结果未能导出！\r\n%1").arg(error));
        return false;
    }
    if (!services.shell.openDocument(m_results.filePath())) {
        services.dialogs.messageBox(
            QStringLiteral("抽奖结果已保存到 %1，但无法打开该文件。").arg(m_results.filePath()));
        return false;
    }
    return true;
}

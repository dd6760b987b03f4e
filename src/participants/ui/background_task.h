#pragma once

#include "spreadsheet/read_control.h"

#include <QString>
#include <functional>

class QWidget;

// Runs a long piece of work (reading a million-row workbook) on a worker thread while a modal
// progress dialog shows how far it is and offers to cancel it; the window keeps painting.
// Returns when the work has finished or stopped after a cancel. The work must watch the
// control's cancel flag and report its progress there.
namespace background_task {

void run(QWidget* parent, const QString& label,
         const std::function<void(const ReadControl&)>& work);

} // namespace background_task

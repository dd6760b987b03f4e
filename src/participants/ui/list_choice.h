#pragma once

#include "participants/list_import.h"

#include <QString>
#include <optional>

class Dialogs;
class QWidget;

// The participant list of a new event, chosen as the menu's import chooses one: a workbook,
// .csv or .txt file, its columns in the import dialog, then the report to confirm. Nothing is
// written here.
namespace list_choice {

struct Chosen {
    QString path;
    list_import::Outcome built;
    bool withColumns = false; // from a spreadsheet: the imported-columns record goes along
};

// Nothing when the operator cancelled or the file could not be used (a message said why).
std::optional<Chosen> choose(QWidget* parent, Dialogs& dialogs, const QString& question);

QString fileFilter(); // workbooks, .csv and .txt

} // namespace list_choice

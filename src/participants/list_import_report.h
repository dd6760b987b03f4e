#pragma once

#include "participants/list_import.h"

#include <QString>

// The report an operator reads before an import is written (and the command line prints):
// where the list came from, how many rows were read, entries written, empty rows skipped,
// the duplicates and the characters the code page cannot hold.
namespace list_import_report {

// source: how the file was read ("CSV（UTF-8，逗号分隔）").
QString text(const QString& fileName, const QString& source, const list_import::Choice& choice,
             const list_import::Outcome& outcome);

} // namespace list_import_report

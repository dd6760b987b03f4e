#pragma once

#include <QString>

class EventFolder;
namespace list_import {
struct Outcome;
}

// A new event in a folder: the participant list copied in as 抽奖号码库.txt and a peizhi.a with
// the eight designed prize levels, the default titles and draw options, as an initialisation
// writes it. Both files are code-page text with CR LF line ends.
namespace new_event {

enum class Outcome {
    Created,
    AlreadyAnEvent, // the folder holds a list or settings already; nothing was written
    Failed          // reason in error; nothing is left behind
};

// The default peizhi.a of a new event (the designed prize levels, titles and draw options).
bool writeDefaultSettings(const EventFolder& folder, QString* error);

// listPath: the participant list, in the code page or UTF-8, any line ends. A binary file
// (a workbook, a picture) is refused.
Outcome create(const QString& dir, const QString& listPath, QString* error);

// The same from a list chosen through the import: its entries (and, from a spreadsheet, the
// imported-columns record) and the default settings.
Outcome createFromImport(const QString& dir, const list_import::Outcome& list, bool withColumns,
                         QString* error);

} // namespace new_event

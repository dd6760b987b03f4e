#pragma once

#include <QString>

// A new event in a folder: the participant list copied in as 抽奖号码库.txt and a peizhi.a with
// the eight designed prize levels, the default titles and draw options, as an initialisation
// writes it. Both files are code-page text with CR LF line ends.
namespace new_event {

enum class Outcome {
    Created,
    AlreadyAnEvent, // the folder holds a list or settings already; nothing was written
    Failed          // reason in error; nothing is left behind
};

// listPath: the participant list, in the code page or UTF-8, any line ends.
Outcome create(const QString& dir, const QString& listPath, QString* error);

} // namespace new_event

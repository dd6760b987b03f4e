#pragma once

class ConfigFile;
class Dialogs;
class DrawEngine;
class EventFolder;
class QWidget;

// Saving the draw progress at exit, behind the please-wait window: the drawn counts and
// 进度.txt, then the confirmation. A failed save tells the operator what failed (file name
// and reason) so the program can stay open for another try.
namespace progress_saver {

// True when saved and confirmed. The please-wait window shows over owner (the window the
// program's windows open over).
bool save(const EventFolder& folder, ConfigFile& config, DrawEngine& engine, Dialogs& dialogs,
          const QWidget* owner);

} // namespace progress_saver

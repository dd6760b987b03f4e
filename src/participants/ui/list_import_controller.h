#pragma once

#include "platform/event_folder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Dialogs;
class DrawEngine;
class DrawWindow;
class QWidget;
class WindowOwner;
namespace table_reader {
struct Outcome;
}

// The menu entry "导入参与名单…": refused once the event has started; otherwise the operator
// chooses a workbook, .csv or .txt file, chooses the columns in the import dialog, reads the
// report and confirms; the new participant list is written and the pool reloaded at once.
// Large files are read on a worker thread behind a progress dialog with a cancel button.
class ListImportController : public QObject {
    Q_OBJECT
  public:
    // Files at least this large are read behind the progress dialog; smaller ones at once.
    static constexpr qint64 kProgressFromBytes = 1 << 20;
    static constexpr int kProgressFromRows = 100000;

    // The import dialog and the progress open where windows owns them (over the operator's
    // console while it is shown, else over the draw window).
    ListImportController(DrawWindow& window, DrawEngine& engine, const EventFolder& folder,
                         Dialogs& dialogs, const WindowOwner& windows, QObject* parent = nullptr);

    // Called after the pool has been reloaded from a new list (the crash-recovery record
    // starts again on the new pool, the menu's origin line is updated).
    void setAfterReload(std::function<void()> afterReload) {
        m_afterReload = std::move(afterReload);
    }

    // Returns true when a new list was written and loaded.
    bool run();

  signals:
    void listImported(int entries);

  private:
    std::optional<QString> startedReason() const;
    std::optional<table_reader::Outcome> readFile(const QString& path, int sheet);
    bool confirmAndWrite(const QString& path, const table_reader::Outcome& read,
                         const class ListImportDialog& dialog);
    void reloadPool(qint64 entries);
    QWidget* dialogParent() const;

    DrawWindow& m_window;
    DrawEngine& m_engine;
    EventFolder m_folder;
    Dialogs& m_dialogs;
    const WindowOwner& m_windows;
    std::function<void()> m_afterReload;
};

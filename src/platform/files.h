#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Whole-file services. Writes replace the file atomically (temporary file, flush, rename), so
// a crash leaves the previous complete file, never a truncated one.
namespace files {

// Whole file; a missing or unreadable file, or an empty path, gives an empty array.
QByteArray readFileBytes(const QString& path);

// How soon a replacing write must be on the disk itself.
enum class Durability {
    // Flushed to the disk before the rename: the new content survives a power cut.
    Synced,
    // Renamed over the old file at once without waiting for the disk: still atomic for every
    // reader and after a crash of the program, but a power cut may lose the newest version
    // until syncFile() has run. For a series of quick rewrites that end in one syncFile().
    Deferred
};

// Creates or replaces the file with data. On failure returns false and, when error is given,
// a reason the operator can act on (the file name and what went wrong).
bool writeFileBytes(const QString& path, const QByteArray& data, QString* error = nullptr,
                    Durability durability = Durability::Synced);

// Creates or replaces the file through a writer that opens a file by its name itself (a
// library that writes a whole document): write fills a temporary file beside the target,
// which then replaces the target as writeFileBytes does. When write returns false with its
// reason, the temporary file is removed and the target stays as it was.
using FileWriter = std::function<bool(const QString& temporaryPath, QString* reason)>;
bool writeFileThrough(const QString& path, const FileWriter& write, QString* error = nullptr);

// Waits until the file's content and its folder entry are on the disk (after Deferred writes).
bool syncFile(const QString& path, QString* error = nullptr);

// Renames source over target in one step and waits until the folder entry is on the disk. On
// failure error, when given, names the target and why; the source stays.
bool renameOver(const QString& source, const QString& target, QString* error = nullptr);

// Removes the temporary files ("<name>.tmp-<suffix>") that a replacing write killed half-way
// left in a folder. Returns how many were removed.
int removeLeftoverTemporaries(const QString& folderPath);

bool fileExists(const QString& path);
// Overwrites the target (atomically). On failure error, when given, names the file and why.
bool copyFile(const QString& source, const QString& target, QString* error = nullptr);
bool deleteFile(const QString& path);
bool moveFile(const QString& source, const QString& target); // fails when the target exists
bool createDirectory(const QString& path);                   // one level; fails when it exists

} // namespace files

#pragma once

#include <QByteArray>
#include <QString>

// Whole-file services. Writes replace the file atomically (temporary file, flush, rename), so
// a crash leaves the previous complete file, never a truncated one.
namespace files {

// Whole file; a missing or unreadable file, or an empty path, gives an empty array.
QByteArray readFileBytes(const QString& path);

// Creates or replaces the file with data. On failure returns false and, when error is given,
// a reason the operator can act on (the file name and what went wrong).
bool writeFileBytes(const QString& path, const QByteArray& data, QString* error = nullptr);

bool fileExists(const QString& path);
// Overwrites the target (atomically). On failure error, when given, names the file and why.
bool copyFile(const QString& source, const QString& target, QString* error = nullptr);
bool deleteFile(const QString& path);
bool moveFile(const QString& source, const QString& target); // fails when the target exists
bool createDirectory(const QString& path);                   // one level; fails when it exists

} // namespace files

#pragma once

#include <QString>

// Office files older than the zip packages, and workbooks saved with a password to open them,
// are OLE compound files: a header, then sectors with a directory of named streams. A
// password-protected .xlsx holds the encrypted package in the streams "EncryptionInfo" and
// "EncryptedPackage" instead of being a zip.
namespace ole_container {

enum class Kind { NotOle, Encrypted, Other };

Kind kindOf(const QString& path);

} // namespace ole_container

#pragma once

#include "config/config_keys.h"

#include <QByteArray>
#include <QString>

// peizhi.a, read and written one key at a time with the semantics of the Windows profile
// functions: names compare ASCII case-insensitively, the value is everything after the first
// "=" with surrounding blanks trimmed and one pair of matching outer quotes removed, a new key
// goes after the last line of its section and a new section at the end of the file, every
// other byte is kept, of duplicates the first counts. Values are code-page bytes; a file saved
// as UTF-8 is read and written in UTF-8 (config_encoding.h). Nothing is cached: a write is on
// disk (atomically) at once.
class ConfigFile {
  public:
    static constexpr int kReadCap = 10239; // bytes a read returns at most, whole characters

    explicit ConfigFile(const QString& path);
    QString path() const { return m_path; }

    QByteArray read(const ConfigKey& key, const QByteArray& fallback = {}) const;
    // Returns false (with a reason in error) when the file could not be replaced.
    bool write(const ConfigKey& key, const QByteArray& value, QString* error = nullptr);

    // Raw access by code-page section and key names.
    QByteArray read(const QByteArray& section, const QByteArray& key,
                    const QByteArray& fallback = {}) const;
    bool write(const QByteArray& section, const QByteArray& key, const QByteArray& value,
               QString* error = nullptr);

    // Value forms.
    int readInt(const ConfigKey& key) const;   // text to number, truncated; missing gives 0
    bool readBool(const ConfigKey& key) const; // exactly "真"
    bool writeInt(const ConfigKey& key, int value);
    bool writeBool(const ConfigKey& key, bool value); // "真" / "假"

    // Marks the file hidden. Linux has no hidden attribute: this does nothing there.
    void setHidden() const;

  private:
    QString m_path;
};

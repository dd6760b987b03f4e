#pragma once

#include <QString>

// Makes a folder refuse new files, renames and deletes for the guard's lifetime. Tests run as
// root in CI, where permission bits are ignored, so root gets the immutable attribute instead.
// active() is false when the file system supports neither: the test should then skip.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& dir);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool active() const { return m_active; }

  private:
    bool setImmutable(bool on);

    QString m_dir;
    bool m_active = false;
    bool m_usedAttribute = false;
};

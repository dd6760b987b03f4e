#pragma once

#include "platform/event_folder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty event folder that is removed after the test.
class TempEventFolder {
  public:
    TempEventFolder();
    EventFolder folder() const { return EventFolder(m_dir.path()); }
    QString dir() const { return m_dir.path(); }
    QString path(const QString& relativeName) const { return folder().path(relativeName); }

    // Writes a file (creating folders on the way) with exact bytes.
    void writeFile(const QString& relativeName, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relativeName) const;
    bool exists(const QString& relativeName) const;

  private:
    QTemporaryDir m_dir;
};

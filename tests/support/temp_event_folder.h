#pragma once

#include "platform/event_folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    // The participant list as an operator's editor saves it: code page, CR LF after each entry.
    void writeList(const QStringList& entries) const;
    // peizhi.a from lines of text ("[zbt]", "特等奖人数=2"): code page, CR LF after each line.
    void writeConfig(const QStringList& lines) const;
    // count entries "<stem>1", "<stem>2", ...
    static QStringList numbered(const QString& stem, int count);
    bool exists(const QString& relativeName) const;

  private:
    QTemporaryDir m_dir;
};

#pragma once

#include <QString>
#include <QStringList>

// Opening documents, starting programs and ending this one.
class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a document with the desktop's application for its type.
    virtual bool openDocument(const QString& path) = 0;
    // Starts a program without waiting for it.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Ends this program at once, without any further close handling.
    virtual void endProgram(int exitCode) = 0;
};

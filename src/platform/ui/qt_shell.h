#pragma once

#include "platform/shell.h"

// Documents open with the desktop's application; programs start detached.
class QtShell : public Shell {
  public:
    bool openDocument(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    [[noreturn]] void endProgram(int exitCode) override;
};

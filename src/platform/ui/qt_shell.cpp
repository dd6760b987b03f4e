#include "platform/ui/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

bool QtShell::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void QtShell::endProgram(int exitCode) {
    // Every file is already written (writes replace files atomically and synchronously), so
    // the process may end on the spot: no close handler or destructor runs after this.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

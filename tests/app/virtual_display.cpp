/*
 * Runs the real program binary on an Xvfb display and drives it with xdotool. It lists visible
 * windows, clicks until a popup opens, and starts the program with its own display and settings
 * folder. It exits the program through the popup menu, answering the two dialogs that follow.
 */
#include "virtual_display.h"

#include <QStandardPaths>

// Both tools are looked up on the executable search path; either one missing disables these tests.
bool VirtualDisplay::toolsAvailable() {
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() &&
           !QStandardPaths::findExecutable("xdotool").isEmpty();
}

QStringList VirtualDisplay::visibleWindows() const {
    // The pattern matches every name, so this lists the id of each visible window.
    const auto found = xdotool({"search", "--onlyvisible", "--name", ".*"});
    return found ? found->split('\n', Qt::SkipEmptyParts) : QStringList();
}

bool VirtualDisplay::openPopupAt(int x, int y, int button) const {
    // Up to ten clicks. After each one, the window list is polled every 50 ms for up to a second
    // for an id that was not there before the click.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QStringList before = visibleWindows();
        xdotool({"mousemove", QString::number(x), QString::number(y), "click",
                 QString::number(button)});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            for (const QString& window : visibleWindows())
                if (!before.contains(window))
                    return true;
            QThread::msleep(50);
        }
    }
    return false;
}

RealProgram::~RealProgram() {
    kill();
}

bool RealProgram::startWith(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program draws on the virtual display through the xcb platform and keeps its user
    // settings in the temporary folder; its error output goes to the test's own.
    environment.insert("DISPLAY", m_screen.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", m_configHome.path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo"), arguments);
    return m_process.waitForStarted(10000);
}

void RealProgram::kill() {
    // A program that has already ended needs no kill; otherwise the wait reaps the killed process.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

bool RealProgram::exitSavingProgress() {
    // The first step waits for the main window's exact title.
    if (!m_screen.waitForWindow("SortiloVer4.8"))
        return false;
    // "退出" is the menu's last entry.
    if (!m_screen.openPopupAt(10, 420, 3) || !m_screen.xdotool({"key", "Up", "Return"}))
        return false;
    if (!m_screen.answer("退出是否保存进度？", {"Return"})) // Yes: save and exit
        return false;
    if (!m_screen.answer("提示", {"Return"})) // the progress is saved
        return false;
    // Up to 20 s for the program to end normally with code 0 after the save.
    return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

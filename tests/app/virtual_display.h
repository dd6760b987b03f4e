#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

// A virtual X display for the program, and xdotool to answer its dialogs and use its menu.
class VirtualDisplay {
  public:
    // True when Xvfb and xdotool are installed.
    static bool toolsAvailable();

    bool start() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // -noreset: the server would otherwise reset whenever its last client goes (each
        // xdotool call, a killed program) and refuse connections meanwhile.
        m_server.setArguments(
            {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!m_server.canReadLine() && waited.elapsed() < 10000)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = ":" + QString::fromLatin1(number);
        return true;
    }
    ~VirtualDisplay() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display; }

    // xdotool with its arguments; its output, or nothing when it failed or timed out.
    std::optional<QString> xdotool(const QStringList& arguments, int timeoutMs = 20000) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(timeoutMs)) {
            tool.kill();
            tool.waitForFinished();
            return std::nullopt;
        }
        if (tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The first visible window with exactly this title, once there is one. xdotool fails now
    // and then when a window goes away during its search: it is simply asked again.
    std::optional<QString> waitForWindow(const QString& title, int timeoutMs = 20000) const {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            const auto found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
            if (found && !found->isEmpty())
                return found->split('\n').first();
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    bool isVisible(const QString& window) const {
        const auto state = xdotool({"search", "--onlyvisible", "--name", ".*"});
        return state && state->split('\n').contains(window);
    }

    // Waits for the window, gives it the keyboard and presses the keys, again if the window
    // was not ready for them yet. True once the window has gone.
    bool answer(const QString& title, const QStringList& keys) const {
        const auto window = waitForWindow(title);
        if (!window)
            return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            xdotool({"windowfocus", "--sync", *window}, 2000);
            xdotool(QStringList{"key", "--clearmodifiers"} + keys);
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 2000) {
                if (!isVisible(*window))
                    return true;
                QThread::msleep(50);
            }
        }
        return false;
    }

    // Clicks at (x, y) until a popup window (menu, drop-down list) opens; a click that comes
    // while a window is still settling is not seen. True once it is open.
    bool openPopupAt(int x, int y, int button) const;

  private:
    QStringList visibleWindows() const;

    QProcess m_server;
    QString m_display;
};

// The real program binary on an event folder, shown on a virtual display.
class RealProgram {
  public:
    explicit RealProgram(const VirtualDisplay& screen) : m_screen(screen) {}
    ~RealProgram();

    bool start(const QString& eventDir) { return startWith({eventDir}); }
    // The program with these arguments (none: it looks for its event itself). Its user
    // settings (the recent events) live in configHome(), never in the real home.
    bool startWith(const QStringList& arguments);
    QString configHome() const { return m_configHome.path(); }
    // SIGKILL: the program ends at once, as in a power cut or crash.
    void kill();
    qint64 processId() const { return m_process.processId(); }
    // Opens the popup menu with the right button on the background and chooses "退出", then
    // answers the exit question with Yes and confirms the saved progress. True when the
    // program then ended with exit code 0.
    bool exitSavingProgress();

  private:
    const VirtualDisplay& m_screen;
    QTemporaryDir m_configHome;
    QProcess m_process;
};

// The pages on a phone-sized Chromium (headless, driven by Selenium) against the real program
// started with --remote=0 on an event of its own: the remote chooses a level, taps start and
// stop, and the winners appear; the live page lists them grouped by level.
#include "config/config_file.h"
#include "config/config_keys.h"
#include "platform/event_files.h"
#include "platform/text_codec.h"
#include "support/temp_event_folder.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(SORTILO_TEST_BINARY_DIR "/src/sortilo");
const QString kScript = QStringLiteral(SORTILO_TEST_SOURCE_DIR "/remote/browser/phone_pages.py");

class PhonePages : public ::testing::Test {
  protected:
    void SetUp() override {
        event.writeList(TempEventFolder::numbered(QStringLiteral("员工"), 40));
        ConfigFile config(event.path(event_files::configuration()));
        config.write(keys::kLevelName[0], codec::cp("特等奖"));
        config.write(keys::kLevelQuota[0], "1");
        config.write(keys::kLevelPerDraw[0], "1");
        config.write(keys::kLevelName[1], codec::cp("一等奖"));
        config.write(keys::kLevelQuota[1], "3");
        config.write(keys::kLevelPerDraw[1], "3");
        for (int i = 2; i < 8; ++i)
            config.write(keys::kLevelName[i], "");
        config.write(keys::kScrollSpeed, "30");
        config.write(keys::kAutoStop, "0");
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    // Starts the program and reads the three URLs it prints.
    QStringList startProgram() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        program.setProcessEnvironment(environment);
        program.start(kProgram, {event.dir(), QStringLiteral("--remote=0")});
        QStringList urls;
        QByteArray out;
        while (urls.size() < 3 && program.waitForReadyRead(20000)) {
            out += program.readAllStandardOutput();
            urls = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        return urls;
    }

    TempEventFolder event;
    QTemporaryDir home;
    QProcess program;
};

TEST_F(PhonePages, TheRemoteDrawsAndTheLivePageListsTheResults) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("chromedriver")).isEmpty())
        << "chromium-driver is needed (.ci/packages.txt)";
    const QStringList urls = startProgram();
    ASSERT_EQ(urls.size(), 3) << urls.join(' ').toStdString();
    // One line per URL and nothing else on it.
    const QRegularExpression line(
        QStringLiteral("^http://[0-9.]+:(\\d+)/(remote|live|standby)#[A-Za-z0-9_-]{32}$"));
    for (const QString& url : urls)
        EXPECT_TRUE(line.match(url).hasMatch()) << url.toStdString();
    // The browser reaches the laptop over the loopback, whatever the network's address.
    const auto local = [](QString url) {
        return url.replace(QRegularExpression(QStringLiteral("^http://[0-9.]+:")),
                           QStringLiteral("http://127.0.0.1:"));
    };
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's Python, which holds python3-selenium (another python3 may come first on PATH).
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    browser.start(python, {kScript, local(urls[0]), local(urls[1])});
    ASSERT_TRUE(browser.waitForFinished(150'000));
    const QString output = QString::fromUtf8(browser.readAll());
    EXPECT_EQ(browser.exitCode(), 0) << output.toStdString();

    // The three winners the page showed are in the results file the program wrote.
    const QString results = codec::toUnicode(event.readFile(event_files::results()));
    const QRegularExpression winner(QStringLiteral("^winner: (.+)$"),
                                    QRegularExpression::MultilineOption);
    int winners = 0;
    for (const auto& match : winner.globalMatch(output)) {
        ++winners;
        EXPECT_TRUE(results.contains(match.captured(1) + QStringLiteral("  ------  一等奖")))
            << match.captured(1).toStdString();
    }
    EXPECT_EQ(winners, 3) << output.toStdString();
}

} // namespace

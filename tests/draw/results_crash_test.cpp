#include "draw/results_log.h"
#include "platform/files.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Version k of the log: a header naming k, a k-dependent number of lines, a footer. Any cut
// or mix of two versions fails to equal the regenerated version.
QByteArray version(int k) {
    QByteArray text = "version " + QByteArray::number(k) + "\r\n";
    const int lines = 200 + (k * 37) % 800;
    for (int i = 0; i < lines; ++i)
        text += "entry-" + QByteArray::number(k) + "-" + QByteArray::number(i) + "  ------  L\r\n";
    text += "end " + QByteArray::number(k) + "\r\n";
    return text;
}

int versionOf(const QByteArray& file) {
    if (!file.startsWith("version "))
        return -1;
    const int k = file.mid(8, file.indexOf('\r') - 8).toInt();
    return file == version(k) ? k : -1;
}

[[noreturn]] void rewriteForever(const EventFolder& folder, int firstVersion,
                                 files::Durability durability) {
    ResultsLog log(folder);
    for (int k = firstVersion;; ++k) {
        log.resumeWithBuffer(version(k));
        log.save(nullptr, durability);
    }
}

// Synced saves wait for the disk every time; Deferred ones (a draw's winners) only rename.
class ResultsCrashTest : public testing::TestWithParam<files::Durability> {};

INSTANTIATE_TEST_SUITE_P(Durability, ResultsCrashTest,
                         testing::Values(files::Durability::Synced, files::Durability::Deferred),
                         [](const testing::TestParamInfo<files::Durability>& info) {
                             return info.param == files::Durability::Synced ? "Synced" : "Deferred";
                         });

TEST_P(ResultsCrashTest, AKilledWriterAlwaysLeavesOneCompleteVersion) {
    TempEventFolder temp;
    const QString path = temp.path("\\抽奖结果.txt");
    ASSERT_TRUE(files::writeFileBytes(path, version(0)));
    std::mt19937 rng(2024);
    int newest = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            rewriteForever(temp.folder(), 1 + round * 100000, GetParam());
        if (round == 0) {
            // Make sure the writer really gets going at least once, however slow the disk.
            for (int waited = 0; waited < 5000 && versionOf(temp.readFile("\\抽奖结果.txt")) <= 0;
                 ++waited)
                usleep(1000);
        }
        usleep(useconds_t(1000 + rng() % 15000)); // a random moment within the rewriting
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int k = versionOf(temp.readFile("\\抽奖结果.txt"));
        ASSERT_GE(k, 0) << "round " << round << ": the file is not one complete version";
        newest = std::max(newest, k);
    }
    EXPECT_GT(newest, 0); // the writers did get to replace the file
    // A killed writer may leave its temporary file behind, never a second results file.
    QDir dir(temp.dir());
    EXPECT_EQ(dir.entryList({QStringLiteral("抽奖结果*.txt")}, QDir::Files),
              QStringList{QStringLiteral("抽奖结果.txt")});
}

} // namespace

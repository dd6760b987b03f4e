/*
 * Checks that BackgroundWriter runs queued writes and removals in the order they were queued. It
 * also checks that waitUntilDone blocks until the queue is drained, that lastError keeps a failure
 * only until a later job succeeds, and that destroying the writer still completes pending jobs.
 */
#include "platform/background_writer.h"
#include "support/temp_event_folder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(BackgroundWriter, JobsRunInOrderAndTheNewestVersionStays) {
    TempEventFolder temp;
    const QString a = temp.path("/a.dat");
    const QString b = temp.path("/b.dat");
    BackgroundWriter writer;
    // Two hundred writes to the same file are queued back to back. The removal queued after them
    // must still be the last thing to happen to a.dat, so no stale write may land after it.
    for (int version = 1; version <= 200; ++version)
        writer.write(a, QByteArray::number(version));
    writer.write(b, "b");
    writer.remove(a);
    writer.write(b, "b2");
    writer.waitUntilDone();
    EXPECT_FALSE(temp.exists("/a.dat"));
    EXPECT_EQ(temp.readFile("/b.dat"), "b2");
    EXPECT_TRUE(writer.lastError().isEmpty());

    // Writing to a removed path again must recreate the file, so the earlier removal leaves
    // nothing that blocks later jobs.
    writer.write(a, "again");
    writer.waitUntilDone();
    EXPECT_EQ(temp.readFile("/a.dat"), "again");
}

TEST(BackgroundWriter, AFailureIsKeptUntilTheNextJobSucceeds) {
    TempEventFolder temp;
    BackgroundWriter writer;
    writer.remove(temp.path("/missing.dat")); // nothing to remove is no failure
    writer.waitUntilDone();
    EXPECT_TRUE(writer.lastError().isEmpty());

    writer.write(temp.path("/no such folder/x.dat"), "x");
    writer.waitUntilDone();
    EXPECT_TRUE(writer.lastError().contains("x.dat")) << writer.lastError().toStdString();

    writer.write(temp.path("/x.dat"), "x");
    writer.waitUntilDone();
    EXPECT_TRUE(writer.lastError().isEmpty());
}

TEST(BackgroundWriter, DestroyingTheWriterFinishesItsJobs) {
    TempEventFolder temp;
    {
        BackgroundWriter writer;
        // A 4 MiB job (4 << 20 = 4194304 bytes) is queued just before the writer leaves scope. The
        // file can only have its full size if destruction waits for the job.
        writer.write(temp.path("/late.dat"), QByteArray(4 << 20, 'x'));
    }
    EXPECT_EQ(temp.readFile("/late.dat").size(), 4 << 20);
}

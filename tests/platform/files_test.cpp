/*
 * Exercises the files helpers: reading, whole-file writing, copying, moving, deleting and creating
 * directories. It also covers deferred writes and writer-supplied writes, both of which replace
 * the target through a temporary beside it, and the removal of temporaries left by killed writes.
 * Across these, a failed write must leave the old content and no temporary, the error text must
 * name the file, and a replaced file must keep its permission bits. Tests that need a read-only
 * folder skip where one cannot be made.
 */
#include "platform/files.h"
#include "support/read_only_folder.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Files, WriteReplacesWholeFileAndReadGivesItBack) {
    TempEventFolder temp;
    const QString path = temp.path("/a.txt");
    // A missing file and an empty path both read as empty bytes, just like an empty file, so the
    // result alone cannot tell them apart.
    EXPECT_TRUE(files::readFileBytes(path).isEmpty());
    EXPECT_TRUE(files::readFileBytes(QString()).isEmpty());
    ASSERT_TRUE(files::writeFileBytes(path, "first version, long"));
    // A shorter second write reading back whole shows the file is truncated, not overwritten in
    // place.
    ASSERT_TRUE(files::writeFileBytes(path, "short"));
    EXPECT_EQ(files::readFileBytes(path), "short");
    // Empty content leaves a zero-length file rather than removing it.
    ASSERT_TRUE(files::writeFileBytes(path, QByteArray()));
    EXPECT_TRUE(files::fileExists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST(Files, FailedWriteKeepsOldFileAndExplainsWhy) {
    TempEventFolder temp;
    const QString path = temp.path("/keep.txt");
    ASSERT_TRUE(files::writeFileBytes(path, "old"));
    QString error;
    {
        // The ReadOnlyFolder lives only inside this block, so the error and content checks below
        // run after it is gone.
        ReadOnlyFolder readOnly(temp.dir());
        if (!readOnly.active())
            GTEST_SKIP() << "cannot make a folder read-only here";
        EXPECT_FALSE(files::writeFileBytes(path, "new", &error));
    }
    EXPECT_TRUE(error.contains("keep.txt"));
    EXPECT_EQ(files::readFileBytes(path), "old");
}

TEST(Files, WriteIntoMissingFolderFailsWithReason) {
    TempEventFolder temp;
    QString error;
    EXPECT_FALSE(files::writeFileBytes(temp.path("/no/such/dir/x.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(files::writeFileBytes(QString(), "x", &error));
}

TEST(Files, CopyMoveDeleteAndCreateDirectory) {
    TempEventFolder temp;
    temp.writeFile("/src.jpg", "picture");
    temp.writeFile("/old.jpg", "old");
    EXPECT_TRUE(files::copyFile(temp.path("/src.jpg"), temp.path("/old.jpg")));
    EXPECT_EQ(temp.readFile("/old.jpg"), "picture");
    EXPECT_FALSE(files::copyFile(temp.path("/missing.jpg"), temp.path("/x.jpg")));

    // Unlike copyFile above, moveFile refuses to replace an existing target, and the source stays
    // in place.
    EXPECT_FALSE(files::moveFile(temp.path("/src.jpg"), temp.path("/old.jpg"))); // target exists
    EXPECT_TRUE(files::moveFile(temp.path("/src.jpg"), temp.path("/moved.jpg")));
    EXPECT_FALSE(temp.exists("/src.jpg"));

    EXPECT_TRUE(files::deleteFile(temp.path("/moved.jpg")));
    EXPECT_FALSE(files::deleteFile(temp.path("/moved.jpg")));

    EXPECT_TRUE(files::createDirectory(temp.path("/奖品图片")));
    // Creating a directory that already exists fails, and fileExists also reports true for
    // directories.
    EXPECT_FALSE(files::createDirectory(temp.path("/奖品图片")));
    EXPECT_TRUE(files::fileExists(temp.path("/奖品图片")));
}

TEST(Files, DeferredWriteReplacesAtomicallyAndKeepsAccessRights) {
    TempEventFolder temp;
    const QString path = temp.path("/log.txt");
    ASSERT_TRUE(files::writeFileBytes(path, "first", nullptr, files::Durability::Deferred));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(
        files::writeFileBytes(path, "second, longer", nullptr, files::Durability::Deferred));
    EXPECT_EQ(files::readFileBytes(path), "second, longer");
    // The 0x7077 mask keeps the owner, group and other bits and drops Qt's user bits, which depend
    // on who runs the test.
    EXPECT_EQ(QFile::permissions(path) & 0x7077,
              (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) &
                  0x7077);
    QString error;
    // syncFile is a separate step after a deferred write and must succeed on the replaced file.
    EXPECT_TRUE(files::syncFile(path, &error)) << error.toStdString();
    // Only the file itself is left in the folder: no temporary file.
    EXPECT_EQ(QDir(temp.dir()).entryList(QDir::Files), QStringList{QStringLiteral("log.txt")});
}

TEST(Files, FailedDeferredWriteKeepsOldFileAndNamesFileAndReason) {
    TempEventFolder temp;
    const QString path = temp.path("/keep.txt");
    ASSERT_TRUE(files::writeFileBytes(path, "old"));
    QString error;
    {
        ReadOnlyFolder readOnly(temp.dir());
        if (!readOnly.active())
            GTEST_SKIP() << "cannot make a folder read-only here";
        EXPECT_FALSE(files::writeFileBytes(path, "new", &error, files::Durability::Deferred));
    }
    EXPECT_TRUE(error.contains("keep.txt"));
    // Besides the file name, the error must carry the permission reason phrase checked here.
    EXPECT_TRUE(error.contains(QStringLiteral("没有写入权限"))) << error.toStdString();
    EXPECT_EQ(files::readFileBytes(path), "old");
    // A failed deferred write must not leave its temporary in the folder.
    EXPECT_EQ(QDir(temp.dir()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

TEST(Files, SyncOfAMissingFileFailsWithItsName) {
    TempEventFolder temp;
    QString error;
    EXPECT_FALSE(files::syncFile(temp.path("/missing.txt"), &error));
    EXPECT_TRUE(error.contains("missing.txt"));
}

TEST(Files, LeftoverTemporariesOfKilledWritesAreRemovedAndNothingElse) {
    TempEventFolder temp;
    // A leftover is a name followed by ".tmp-" and one or more lowercase letters or digits. An
    // empty tail ("a.tmp-"), capitals ("b.tmp-ABC") or text going on after it
    // ("notes.tmp-draft.txt") keep the file. The return value counts the removed files, here 3.
    const QStringList leftovers{"抽奖结果.txt.tmp-1x9z", "peizhi.a.tmp-abc", "恢复记录.dat.tmp-0"};
    const QStringList kept{"抽奖结果.txt", "notes.tmp-draft.txt", "a.tmp-", "b.tmp-ABC"};
    for (const QString& name : leftovers + kept)
        temp.writeFile("/" + name, "x");
    EXPECT_EQ(files::removeLeftoverTemporaries(temp.dir()), leftovers.size());
    QStringList left = QDir(temp.dir()).entryList(QDir::Files);
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(Files, AWriterThatOpensTheFileItselfReplacesTheTargetAtomically) {
    TempEventFolder temp;
    const QString path = temp.path("/表.xlsx");
    temp.writeFile("/表.xlsx", "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QString seenTemporary;
    // Builds a writer callback that writes the given content into the temporary path it is handed
    // and returns success or sets a reason. It records that path so the test can see where the
    // temporary was created.
    const auto writer = [&](const QByteArray& content, bool succeed) {
        return [&, content, succeed](const QString& temporary, QString* reason) {
            seenTemporary = temporary;
            QFile file(temporary);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            if (!succeed)
                *reason = QStringLiteral("the library gave up");
            return succeed;
        };
    };
    QString error;
    EXPECT_FALSE(files::writeFileThrough(path, writer("half", false), &error));
    // The error is the target's native path, then ": ", then the reason the writer gave.
    EXPECT_EQ(error, QDir::toNativeSeparators(path) + QStringLiteral(": the library gave up"));
    EXPECT_EQ(files::readFileBytes(path), "old");
    EXPECT_EQ(QDir(temp.dir()).entryList(QDir::Files), QStringList{"表.xlsx"});

    ASSERT_TRUE(files::writeFileThrough(path, writer("new", true), &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(seenTemporary).absolutePath(), temp.dir()); // beside the target
    EXPECT_EQ(files::readFileBytes(path), "new");
    // The owner and group rights set before the replacement survive it, as with deferred writes.
    EXPECT_EQ(QFile::permissions(path) & 0x7077,
              (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup) & 0x7077);
    EXPECT_EQ(QDir(temp.dir()).entryList(QDir::Files), QStringList{"表.xlsx"});
}

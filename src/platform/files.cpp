#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

bool fail(const QString& path, const QString& reason, QString* error) {
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// The system's reason, led by a plain word for the failures an operator can fix.
QString reasonFor(int err) {
    const QString system = QString::fromLocal8Bit(std::strerror(err));
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限（%1）").arg(system);
    case EROFS:
        return QStringLiteral("磁盘只读（%1）").arg(system);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘已满（%1）").arg(system);
    case ENOENT:
        return QStringLiteral("文件夹不存在（%1）").arg(system);
    default:
        return system;
    }
}

bool writeAll(int fd, const QByteArray& data) {
    const char* at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

void syncFolderOf(const QString& path) {
    // The rename that put a file in place is an entry of its folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd); // some file systems cannot sync a folder; the file itself is on disk
        ::close(dirFd);
    }
}

// A new temporary file "<target>.tmp-<random>" beside the target, open for writing; -1 with
// errno set when the folder takes no new file.
int openTemporary(const QByteArray& target, QByteArray& temp) {
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// Waits until the file written under another name is on the disk.
bool syncWritten(const QByteArray& temp) {
    const int fd = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return synced;
}

// The access rights of an existing file, which its replacement keeps; nothing for a new file.
std::optional<mode_t> accessRightsOf(const QByteArray& target) {
    struct stat existing {};
    if (::stat(target.constData(), &existing) != 0)
        return std::nullopt;
    return existing.st_mode & 07777;
}

// A temporary file beside the target (so the rename stays on one file system), written and
// renamed over the target, so readers see either the old or the new content, never a mix.
// Synced waits for the disk before the rename and for the folder after it.
bool replaceFile(const QString& path, const QByteArray& data, Durability durability,
                 QString* error) {
    const QByteArray target = QFile::encodeName(path);
    const std::optional<mode_t> rights = accessRightsOf(target);
    QByteArray temp;
    const int fd = openTemporary(target, temp);
    if (fd < 0)
        return fail(path, reasonFor(errno), error);
    bool ok = writeAll(fd, data);
    // The new version keeps the access rights of the one it replaces.
    if (ok && rights)
        ok = ::fchmod(fd, *rights) == 0;
    if (ok && durability == Durability::Synced)
        ok = ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(path, reasonFor(err), error);
    }
    if (durability == Durability::Synced)
        syncFolderOf(path);
    return true;
}

} // namespace

QByteArray readFileBytes(const QString& path) {
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFileBytes(const QString& path, const QByteArray& data, QString* error,
                    Durability durability) {
    if (path.isEmpty())
        return fail(path, QStringLiteral("no file name"), error);
    return replaceFile(path, data, durability, error);
}

bool writeFileThrough(const QString& path, const FileWriter& write, QString* error) {
    if (path.isEmpty())
        return fail(path, QStringLiteral("no file name"), error);
    const QByteArray target = QFile::encodeName(path);
    const std::optional<mode_t> rights = accessRightsOf(target);
    QByteArray temp;
    const int fd = openTemporary(target, temp);
    if (fd < 0)
        return fail(path, reasonFor(errno), error);
    ::close(fd);
    QString reason;
    if (!write(QFile::decodeName(temp), &reason)) {
        ::unlink(temp.constData());
        return fail(path, reason, error);
    }
    bool ok = !rights || ::chmod(temp.constData(), *rights) == 0;
    ok = ok && syncWritten(temp) && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(path, reasonFor(err), error);
    }
    syncFolderOf(path);
    return true;
}

bool syncFile(const QString& path, QString* error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(path, reasonFor(errno), error);
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!synced)
        return fail(path, reasonFor(err), error);
    syncFolderOf(path);
    return true;
}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool copyFile(const QString& source, const QString& target, QString* error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(source), in.errorString());
        return false;
    }
    return writeFileBytes(target, in.readAll(), error);
}

bool deleteFile(const QString& path) {
    return !path.isEmpty() && QFile::remove(path);
}

bool moveFile(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        return false;
    return QFile::rename(source, target);
}

bool createDirectory(const QString& path) {
    return !path.isEmpty() && QDir().mkdir(path);
}

bool renameOver(const QString& source, const QString& target, QString* error) {
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(target, reasonFor(errno), error);
    syncFolderOf(target);
    return true;
}

int removeLeftoverTemporaries(const QString& folderPath) {
    static const QRegularExpression temporary(QStringLiteral("\\.tmp-[0-9a-z]+$"));
    int removed = 0;
    const QDir folder(folderPath);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (temporary.match(name).hasMatch() && QFile::remove(folder.filePath(name)))
            ++removed;
    return removed;
}

} // namespace files

/*
 * Makes a folder read-only for the guard's lifetime, using the Linux immutable flag through ioctl
 * as root and the owner's permission bits otherwise. The destructor undoes only the method that
 * was applied, and only when it succeeded.
 */
#include "support/read_only_folder.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString& dir) : m_dir(dir) {
    if (geteuid() == 0) {
        m_usedAttribute = true;
        m_active = setImmutable(true);
    } else {
        m_active = QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::ExeOwner);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (!m_active)
        return;
    if (m_usedAttribute)
        setImmutable(false);
    else
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyFolder::setImmutable(bool on) {
    const int fd = ::open(QFile::encodeName(m_dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // The current flags are read first so that only the immutable bit changes and the folder's
        // other attributes stay as they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

QByteArray readFileBytes(const QString& path) {
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFileBytes(const QString& path, const QByteArray& data, QString* error) {
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    // QSaveFile writes a temporary file beside the target, syncs it and renames it over the
    // target on commit, so readers see either the old or the new content, never a mix.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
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

} // namespace files

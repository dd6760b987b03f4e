/*
 * Holds one absolute, cleaned folder, fixed at construction, and builds every file path from it by
 * plain string joining. fromArguments chooses that folder from the command line and rejects extra
 * or non-folder arguments. holdsEvent checks a candidate folder through a temporary EventFolder,
 * using the same path rules.
 */
#include "platform/event_folder.h"

#include "platform/event_files.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

EventFolder::EventFolder(const QString& directory) {
    QString cleaned = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    // The size check keeps the root "/" from being chopped to an empty string.
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    m_dir = cleaned;
}

QString EventFolder::name() const {
    const QString own = QFileInfo(m_dir).fileName();
    return own.isEmpty() ? m_dir : own;
}

QString EventFolder::path(const QString& relativeName) const {
    QString relative = relativeName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!relative.startsWith(QLatin1Char('/')))
        relative.prepend(QLatin1Char('/'));
    // Example: dir "/home/a/年会" with "\wav\bjyy.mp3" gives "/home/a/年会/wav/bjyy.mp3".
    return m_dir + relative;
}

std::optional<EventFolder> EventFolder::fromArguments(const QStringList& arguments,
                                                      const QString& executableDir,
                                                      QString* error) {
    // An empty argument list is treated like the program name alone.
    if (arguments.size() <= 1)
        return EventFolder(executableDir);
    if (arguments.size() > 2) {
        if (error)
            *error = QStringLiteral("usage: sortilo [event-folder]");
        return std::nullopt;
    }
    const QFileInfo info(arguments.at(1));
    if (!info.exists() || !info.isDir()) {
        if (error)
            *error = QStringLiteral("sortilo: '%1' is not an existing folder").arg(arguments.at(1));
        return std::nullopt;
    }
    return EventFolder(info.absoluteFilePath());
}

bool EventFolder::holdsEvent(const QString& dir) {
    const EventFolder folder(dir);
    return files::fileExists(folder.path(event_files::participantList())) ||
           files::fileExists(folder.path(event_files::configuration()));
}

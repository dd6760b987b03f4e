/*
 * Keeps the recently opened event folders as one string list under a single key of an INI-format
 * settings file. The list is read once in the constructor, and every add or remove rewrites it at
 * once. Each folder is stored in its normalised form, so duplicates are found by plain string
 * comparison.
 */
#include "event/recent_events.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kKey = QStringLiteral("events/recent");

// The same folder written in different ways is one entry.
QString normalised(const QString& dir) {
    // A relative "ev/../ev2/" opened from /home/u becomes "/home/u/ev2".
    return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

} // namespace

QString RecentEvents::defaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/sortilo/sortilo.conf");
}

RecentEvents::RecentEvents(const QString& settingsPath) : m_path(settingsPath) {
    const QSettings settings(m_path, QSettings::IniFormat);
    // Empty values, repeats after normalisation and anything past kMaximum are dropped on load, so
    // a hand-edited file cannot exceed the limit.
    for (const QString& dir : settings.value(kKey).toStringList()) {
        const QString entry = normalised(dir);
        if (!dir.isEmpty() && !m_folders.contains(entry) && m_folders.size() < kMaximum)
            m_folders << entry;
    }
}

bool RecentEvents::add(const QString& dir) {
    const QString entry = normalised(dir);
    // Removing the folder first keeps it in the list only once, now at the front.
    m_folders.removeAll(entry);
    m_folders.prepend(entry);
    while (m_folders.size() > kMaximum)
        m_folders.removeLast();
    return store();
}

bool RecentEvents::remove(const QString& dir) {
    m_folders.removeAll(normalised(dir));
    return store();
}

bool RecentEvents::store() const {
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(kKey, m_folders);
    settings.sync();
    // sync() forces the write, so status() reports whether it succeeded.
    return settings.status() == QSettings::NoError;
}

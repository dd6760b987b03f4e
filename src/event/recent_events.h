#pragma once

#include <QString>
#include <QStringList>

// The event folders opened lately, newest first, kept in the user's settings file so that the
// start window can offer them again. Every change is written at once.
class RecentEvents {
  public:
    static constexpr int kMaximum = 12;

    // sortilo/sortilo.conf in the user's configuration folder ($XDG_CONFIG_HOME, by default
    // ~/.config).
    static QString defaultSettingsPath();

    explicit RecentEvents(const QString& settingsPath = defaultSettingsPath());

    QStringList folders() const { return m_folders; }
    // The event opened last; empty when there is none.
    QString last() const { return m_folders.value(0); }

    // Puts the folder first (once), dropping the oldest beyond kMaximum. False when the
    // settings file could not be written (the list in memory is changed anyway).
    bool add(const QString& dir);
    bool remove(const QString& dir);

  private:
    bool store() const;

    QString m_path;
    QStringList m_folders;
};

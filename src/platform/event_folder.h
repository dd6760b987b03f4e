#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one folder whose files the program reads and writes: the folder given as the single
// command-line argument, the executable's folder when it holds an event, or the folder chosen
// in the start window. Relative names may use "\" or "/".
class EventFolder {
  public:
    explicit EventFolder(const QString& directory);

    // The folder without a trailing separator.
    QString dir() const { return m_dir; }
    // The folder's own name, as the operator knows the event ("年会2026"); "/" for the root.
    QString name() const;
    // dir() followed by the relative name, with "\" turned into "/".
    QString path(const QString& relativeName) const;

    // From the program's arguments (arguments[0] is the program). No further argument gives
    // the executable's folder; one argument must name an existing folder. On failure returns
    // nothing and sets error to a message for standard error.
    static std::optional<EventFolder> fromArguments(const QStringList& arguments,
                                                    const QString& executableDir, QString* error);

    // A folder holds an event when it has the participant list or the settings file.
    static bool holdsEvent(const QString& dir);

  private:
    QString m_dir;
};

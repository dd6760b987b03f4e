#pragma once

#include "platform/event_folder.h"
#include "platform/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// The results log: every winner and forfeit of the run, in code-page bytes, one line each
// ending in CR LF. The whole buffer replaces 抽奖结果.txt atomically after every change, so the
// file is always one complete version. A failed write keeps everything in the buffer and the
// next write carries it.
class ResultsLog {
  public:
    // Between the entry and the level name of a result line: "  ------  ".
    static QByteArray resultSeparator();

    // A winner's line read back: the text before its last separator and the text after it.
    struct WinnerLine {
        QByteArray entry;
        QByteArray levelName;
    };
    // The winner lines of a results text, in order. Lines end at LF (a CR before it is
    // dropped); a forfeit line, a line cut short and a line without an entry are no winners.
    static QList<WinnerLine> winnerLines(const QByteArray& text);
    using Now = std::function<QDateTime()>;

    // now gives the date for the name of a kept earlier file (the local time when empty).
    explicit ResultsLog(const EventFolder& folder, Now now = {});

    QString filePath() const;
    const QByteArray& buffer() const { return m_buffer; }

    // Resume: the buffer continues the earlier results. Such a run never backs the file up.
    void resumeWithBuffer(const QByteArray& bytes);
    // Resume from the results file itself (a missing file gives an empty buffer).
    void resumeFromFile();

    // entry + "  ------  " + level name + CR LF. Row and column display give the same line.
    void appendResult(const QByteArray& entry, const QByteArray& levelName);
    // "（" + name + "---放弃领奖）" + CR LF.
    void appendForfeit(const QByteArray& name);
    // Whether a result line of this entry (of any level) is in the buffer.
    bool hasWinner(const QByteArray& entry) const;

    // One line of a results log as read back.
    struct Line {
        enum class Kind { Winner, Forfeit, Other };
        Kind kind = Kind::Other;
        QByteArray entry; // a winner's entry, the forfeiting name as typed, or the whole line
        QByteArray level; // a winner's level name
    };
    // The lines of a results text in order (CR LF or LF ends, empty lines left out). A winner
    // line splits at the last separator, since an entry may end in blanks or hold anything.
    static QList<Line> readLines(const QByteArray& text);

    // Replaces the results file with the buffer. The first time a run that did not resume
    // replaces the file, an existing file of an earlier run is first kept beside it as
    // 抽奖结果-YYYYMMDD-HHMMSS.txt. On failure returns false with the file name and the reason
    // in error; nothing is lost from the buffer. A Deferred save is as atomic but does not
    // wait for the disk: a series of them (one draw's winners) ends with flushToDisk().
    // length < 0 writes the whole buffer, otherwise its first length bytes (the version of the
    // file after an earlier winner of the same draw).
    bool save(QString* error = nullptr, files::Durability durability = files::Durability::Synced,
              qsizetype length = -1);
    // Waits until the last saved version is on the disk.
    bool flushToDisk(QString* error = nullptr);

    // Where the earlier run's file would be kept if it were kept now.
    QString earlierFileTarget() const;
    // Keeps the earlier run's file at once instead of at the first write (nothing when it was
    // kept already, when this run resumed, or when there is none). A target named to the
    // operator beforehand is kept to, so the copy is where the question said it would be.
    bool keepEarlierFileNow(QString* error = nullptr, const QString& namedTarget = QString());
    // Where the earlier run's file was kept (empty when nothing was kept).
    QString backupPath() const { return m_backupPath; }

  private:
    bool keepEarlierFile(QString* error, const QString& namedTarget = QString());

    EventFolder m_folder;
    Now m_now;
    QByteArray m_buffer;
    bool m_backupPending = true;
    QString m_backupPath;
};

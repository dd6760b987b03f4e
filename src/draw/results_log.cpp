/*
 * Keeps the run's results as code-page bytes in one buffer: appendResult and appendForfeit add
 * lines, and save writes the whole buffer over the event folder's results file. Lines read back
 * are split at LF, and a winner line splits at its last separator. m_backupPending records whether
 * an earlier run's file still has to be copied aside. That copy happens in keepEarlierFile, before
 * the first save or on keepEarlierFileNow, and resuming cancels it.
 */
#include "draw/results_log.h"

#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <QFileInfo>

namespace {

// Function-local statics are converted once on first use, and appendForfeit and readLine share
// them, so written and parsed forfeit markers are the same bytes.
const QByteArray& forfeitOpen() {
    static const QByteArray open = codec::cp("（");
    return open;
}

const QByteArray& forfeitClose() {
    static const QByteArray close = codec::cp("---放弃领奖）");
    return close;
}

ResultsLog::Line readLine(const QByteArray& line) {
    using Kind = ResultsLog::Line::Kind;
    const QByteArray& open = forfeitOpen();
    const QByteArray& close = forfeitClose();
    // The size check keeps the open and close markers from overlapping, so the length passed to
    // mid is never negative.
    if (line.startsWith(open) && line.endsWith(close) && line.size() >= open.size() + close.size())
        return {Kind::Forfeit, line.mid(open.size(), line.size() - open.size() - close.size()), {}};
    const QByteArray separator = ResultsLog::resultSeparator();
    // The last separator is used because an entry may itself hold the separator. For example, "x
    // ------  y  ------  L" gives the entry "x  ------  y" and the level "L".
    const qsizetype at = line.lastIndexOf(separator);
    if (at >= 0)
        return {Kind::Winner, line.left(at), line.mid(at + separator.size())};
    return {Kind::Other, line, {}};
}

} // namespace

ResultsLog::ResultsLog(const EventFolder& folder, Now now)
    : m_folder(folder),
      m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); })) {}

QString ResultsLog::filePath() const {
    return m_folder.path(event_files::results());
}

void ResultsLog::resumeWithBuffer(const QByteArray& bytes) {
    m_buffer = bytes;
    // Resuming clears the pending copy, so the file this run continues is never kept aside as an
    // earlier run.
    m_backupPending = false;
}

void ResultsLog::resumeFromFile() {
    resumeWithBuffer(files::readFileBytes(filePath()));
}

QByteArray ResultsLog::resultSeparator() {
    return QByteArrayLiteral("  ------  ");
}

QList<ResultsLog::WinnerLine> ResultsLog::winnerLines(const QByteArray& text) {
    const QByteArray separator = resultSeparator();
    QList<WinnerLine> winners;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype at = line.lastIndexOf(separator);
        // The test is at > 0, not at >= 0, so a line that starts with the separator has no entry
        // and is skipped. readLine, by contrast, accepts it.
        if (at > 0)
            winners.append({line.left(at), line.mid(at + separator.size())});
    }
    return winners;
}

void ResultsLog::appendResult(const QByteArray& entry, const QByteArray& levelName) {
    m_buffer += entry;
    m_buffer += resultSeparator();
    m_buffer += levelName;
    m_buffer += "\r\n";
}

void ResultsLog::appendForfeit(const QByteArray& name) {
    m_buffer += forfeitOpen() + name + forfeitClose() + "\r\n";
}

bool ResultsLog::hasWinner(const QByteArray& entry) const {
    const QByteArray line = entry + resultSeparator();
    // A match counts only at the buffer start or right after an LF. So the entry "Li" does not
    // match inside the line "Bo Li  ------  L".
    for (qsizetype at = m_buffer.indexOf(line); at >= 0; at = m_buffer.indexOf(line, at + 1))
        if (at == 0 || m_buffer[at - 1] == '\n')
            return true;
    return false;
}

QList<ResultsLog::Line> ResultsLog::readLines(const QByteArray& text) {
    QList<Line> lines;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(readLine(line));
    }
    return lines;
}

bool ResultsLog::save(QString* error, files::Durability durability, qsizetype length) {
    // The earlier file is copied before the write. If the copy fails, the old file is left as it
    // was, false is returned, and the buffer keeps everything.
    if (m_backupPending && !keepEarlierFile(error))
        return false;
    // A negative length, or one at or beyond the buffer size, writes the whole buffer. With a
    // 120-byte buffer and a length of 80, only the first 80 bytes are written.
    const QByteArray version =
        length < 0 || length >= m_buffer.size() ? m_buffer : m_buffer.left(length);
    return files::writeFileBytes(filePath(), version, error, durability);
}

bool ResultsLog::flushToDisk(QString* error) {
    return files::syncFile(filePath(), error);
}

QString ResultsLog::earlierFileTarget() const {
    const QString stem = m_folder.path(QStringLiteral("\\抽奖结果-") +
                                       m_now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString target = stem + QStringLiteral(".txt");
    // Tries the timestamped name first, then appends -2, -3 and so on until no file exists under
    // that name.
    for (int n = 2; files::fileExists(target); ++n)
        target = stem + QStringLiteral("-%1.txt").arg(n);
    return target;
}

bool ResultsLog::keepEarlierFileNow(QString* error, const QString& namedTarget) {
    return !m_backupPending || keepEarlierFile(error, namedTarget);
}

bool ResultsLog::keepEarlierFile(QString* error, const QString& namedTarget) {
    const QString current = filePath();
    // When there is no results file there is nothing to keep, and the flag is cleared so later
    // saves do not try again.
    if (!files::fileExists(current)) {
        m_backupPending = false;
        return true;
    }
    // The operator's named target is used only while no file exists there; otherwise a fresh
    // timestamped name is worked out.
    const QString target = !namedTarget.isEmpty() && !files::fileExists(namedTarget)
                               ? namedTarget
                               : earlierFileTarget();
    // On failure m_backupPending stays true, so the next save retries the copy before writing.
    if (!files::copyFile(current, target)) {
        if (error)
            *error = QStringLiteral("无法把上次的抽奖结果 %1 保留为 %2，本次结果尚未写入该文件。")
                         .arg(QFileInfo(current).fileName(), QFileInfo(target).fileName());
        return false;
    }
    m_backupPending = false;
    m_backupPath = target;
    return true;
}

/*
 * Each function returns a fixed folder-relative name that begins with a backslash, and
 * EventFolder::path turns it into a real path. The picture and sound names are built from their
 * folder's function, so changing that folder name moves every file under it.
 */
#include "platform/event_files.h"

namespace event_files {

QString participantList() {
    return QStringLiteral("\\抽奖号码库.txt");
}

QString importedColumns() {
    return QStringLiteral("\\抽奖号码库-列.txt");
}

QString participantListBeforeImport(const QString& stamp) {
    return QStringLiteral("\\抽奖号码库-%1.txt").arg(stamp);
}

QString configuration() {
    return QStringLiteral("\\peizhi.a");
}

QString results() {
    return QStringLiteral("\\抽奖结果.txt");
}

QString progress() {
    return QStringLiteral("\\进度.txt");
}

QString recoveryState() {
    return QStringLiteral("\\恢复记录.dat");
}

QString recoveryPool() {
    return QStringLiteral("\\恢复记录_名单.dat");
}

QString resultsBeforeRecovery(const QString& stamp) {
    return QStringLiteral("\\抽奖结果-恢复前-%1.txt").arg(stamp);
}

QString background() {
    return QStringLiteral("\\底图.jpg");
}

QString backgroundBackup() {
    return QStringLiteral("\\底图_bak.jpg");
}

QString picturesFolder() {
    return QStringLiteral("\\奖品图片");
}

// The level is not checked: 3 gives "\奖品图片\3.jpg", and 0 or 9 give names in the same way.
QString prizePicture(int level) {
    return picturesFolder() + QStringLiteral("\\%1.jpg").arg(level);
}

QString soundsFolder() {
    return QStringLiteral("\\wav");
}

QString backgroundMusic() {
    return soundsFolder() + QStringLiteral("\\bjyy.mp3");
}

QString endSound() {
    return soundsFolder() + QStringLiteral("\\结束.mp3");
}

} // namespace event_files

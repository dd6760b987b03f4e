#pragma once

#include <QString>

// The files of an event folder, named once for every part of the program. Each name is
// relative to the folder and starts with "\"; EventFolder::path turns it into a real path.
namespace event_files {

QString participantList(); // "\抽奖号码库.txt", the pool
// "\抽奖号码库-列.txt", the spreadsheet columns each entry of an imported list was joined from
QString importedColumns();
// The list an import replaced, kept as "\抽奖号码库-<stamp>.txt"; stamp is "yyyyMMdd-HHmmss".
QString participantListBeforeImport(const QString& stamp);
QString configuration(); // "\peizhi.a", every setting and the drawn counts
QString results();       // "\抽奖结果.txt", the results log
QString progress();      // "\进度.txt", the pool left, saved at exit
QString recoveryState(); // "\恢复记录.dat", the state after the last draw
QString recoveryPool();  // "\恢复记录_名单.dat", the pool the recovery record belongs to
// A results log that disagreed with the recovery record, kept before it is rewritten;
// stamp is "yyyyMMdd-HHmmss".
QString resultsBeforeRecovery(const QString& stamp);
QString background();            // "\底图.jpg", the draw screen's picture
QString backgroundBackup();      // "\底图_bak.jpg", left by older initialisations
QString picturesFolder();        // "\奖品图片"
QString prizePicture(int level); // "\奖品图片\<level>.jpg", level 1..8
QString soundsFolder();          // "\wav"
QString backgroundMusic();       // "\wav\bjyy.mp3", played while the entries roll
QString endSound();              // "\wav\结束.mp3", played when the winners show

} // namespace event_files

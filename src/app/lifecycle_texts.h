#pragma once

#include <QDateTime>
#include <QString>

// The messages and questions of start-up, exit, the progress save and crash recovery.
namespace lifecycle_texts {

QString listMissing(); // "抽奖号码库文件不存在！"
QString listMissingCaption();
QString
listNotText(const QString& reason); // 抽奖号码库.txt holds no text list // "抽奖号码库文件不存在"

QString resumeQuestion(); // continue the saved progress?
// The second question after 否 when the saved progress holds winners; its default is 否.
QString restartQuestion(int winners, const QString& copyName);
QString restartNotice(const QString& copyPath); // where the earlier results went
QString prompt(); // "提示", the caption of the resume question and notices

QString exitQuestion(); // save the progress and exit?
QString exitCaption();  // "退出是否保存进度？"

QString progressSaved(); // "抽奖进度已保存，软件退出再运行，可以继续抽奖！"
// The save failed: what failed and why (file name and reason), and that the program stays.
QString progressSaveFailed(const QString& reason);
QString progressSaveFailedCaption();

// Where this run's pool came from, for the operator: the encoding the participant list was
// read in ("名单编码：GBK", "名单编码：UTF-8（已转换）"), or the saved progress / the recovery
// record.
enum class PoolOrigin { ParticipantList, Progress, Recovery };
QString poolOriginLine(PoolOrigin origin, bool listWasUtf8);

// The last run ended without its exit sequence; its last draw was at drawTime.
QString recoveryQuestion(const QDateTime& drawTime);
// A recovery record was found but cannot be read back.
QString recoveryDamaged(const QString& reason);

} // namespace lifecycle_texts

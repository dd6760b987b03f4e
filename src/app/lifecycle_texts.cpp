/*
 * Returns the fixed operator texts for start-up, exit, progress saving and crash recovery, filling
 * in counts, file names, reasons and times with QString::arg. The longer texts use CR LF and
 * leading spaces to lay out their lines in message boxes.
 */
#include "app/lifecycle_texts.h"

namespace lifecycle_texts {

QString listMissing() {
    return QStringLiteral("抽奖号码库文件不存在！");
}

QString listMissingCaption() {
    return QStringLiteral("抽奖号码库文件不存在");
}

QString listNotText(const QString& reason) {
    // %1 is the reason the file could not be read as text. The message tells the operator the pool
    // is now empty and points to the import menu entry.
    return QStringLiteral("抽奖号码库.txt 无法作为参与名单载入：%1。\r\n\r\n"
                          "参与名单现在是空的。Excel 或 CSV 名单请用右键菜单“导入参与名单…”导入。")
        .arg(reason);
}

QString resumeQuestion() {
    return QStringLiteral("    是否继续上次抽奖?\r\n\r\n"
                          "    选 【是】 为继续上一次保存的抽奖进度\r\n\r\n"
                          "    选 【否】 为完全重新开始抽奖");
}

QString restartQuestion(int winners, const QString& copyName) {
    // The chained arg calls fill %1 with the winner count and then %2 with the copy's file name.
    return QStringLiteral("将从完整名单重新开始：已有 %1 名中奖者，结果另存为 %2。确定吗？")
        .arg(winners)
        .arg(copyName);
}

QString restartNotice(const QString& copyPath) {
    return QStringLiteral("抽奖将从完整名单重新开始。\r\n\r\n上次的抽奖结果已另存为：\r\n%1")
        .arg(copyPath);
}

QString prompt() {
    return QStringLiteral("提示");
}

QString exitQuestion() {
    return QStringLiteral("    您希望退出软件，并保存当前抽奖进度吗？\r\n\r\n"
                          "    选择 【是】 保存当前抽奖进度并退出\r\n\r\n"
                          "    选择 【否】 不保存直接退出\r\n\r\n"
                          "    选择 【取消】 则返回软件");
}

QString exitCaption() {
    return QStringLiteral("退出是否保存进度？");
}

QString progressSaved() {
    return QStringLiteral("抽奖进度已保存，软件退出再运行，可以继续抽奖！");
}

QString progressSaveFailed(const QString& reason) {
    return QStringLiteral("    抽奖进度没有保存成功！\r\n\r\n"
                          "    %1\r\n\r\n"
                          "    软件没有退出，当前抽奖状态保持不变。请排除上述问题后再次退出并保存，"
                          "或者先把整个抽奖文件夹复制到其它位置。")
        .arg(reason);
}

QString progressSaveFailedCaption() {
    return QStringLiteral("保存进度失败");
}

QString recoveryQuestion(const QDateTime& drawTime) {
    // The draw time uses a fixed pattern rather than the locale's format, so it always shows the
    // date and time down to the second.
    return QStringLiteral("    上次抽奖没有正常退出（最后一次抽奖：%1）。\r\n\r\n"
                          "    是否恢复到最后一次抽奖后的状态？\r\n\r\n"
                          "    选 【是】 恢复剩余名单、各奖项已抽人数和抽奖结果\r\n\r\n"
                          "    选 【否】 不恢复，照常启动")
        .arg(drawTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString recoveryDamaged(const QString& reason) {
    return QStringLiteral("    上次抽奖没有正常退出，但它留下的恢复记录无法读取，不能恢复。\r\n\r\n"
                          "    %1\r\n\r\n"
                          "    软件将照常启动。")
        .arg(reason);
}

QString poolOriginLine(PoolOrigin origin, bool listWasUtf8) {
    // Only the participant-list origin depends on listWasUtf8. It breaks out of the switch to the
    // encoding line, while Progress and Recovery ignore the flag. There is no default case, and
    // any value not listed also ends at the encoding line.
    switch (origin) {
    case PoolOrigin::Progress:
        return QStringLiteral("名单来自上次保存的进度（进度.txt，GBK）");
    case PoolOrigin::Recovery:
        return QStringLiteral("名单来自恢复记录");
    case PoolOrigin::ParticipantList:
        break;
    }
    return listWasUtf8 ? QStringLiteral("名单编码：UTF-8（已转换）")
                       : QStringLiteral("名单编码：GBK");
}

} // namespace lifecycle_texts

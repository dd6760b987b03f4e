/*
 * Builds the plain-text report on an import Outcome. It gives the file and its format, the columns
 * used and the row counts. Then come the sheet lines from list_import_sheet_report, the
 * duplicates, the characters the code page cannot hold, and a warning when the entry count passes
 * the pool's limit. A part with nothing to say returns an empty string, so the parts are joined
 * without any checks.
 */
#include "participants/list_import_report.h"

#include "draw/participant_pool.h"
#include "participants/list_import_sheet_report.h"

namespace list_import_report {
namespace {

// Appends 等 when the entry occurs more often than there are listed rows. For example, rows {3, 8}
// with a count of 5 give 第 3、8 行等.
QString rowList(const QList<int>& rows, int count) {
    QStringList numbers;
    for (const int row : rows)
        numbers.append(QString::number(row));
    return QStringLiteral("第 %1 行%2")
        .arg(numbers.join(QStringLiteral("、")),
             count > rows.size() ? QStringLiteral("等") : QString());
}

QString duplicatesPart(const list_import::Choice& choice, const list_import::Outcome& outcome) {
    if (outcome.duplicateEntries == 0)
        return QStringLiteral("重复条目：无\n");
    // duplicateGroups counts the different repeated entries, and duplicateEntries counts the extra
    // copies. An entry seen three times adds 1 to the first and 2 to the second.
    QString text = QStringLiteral("重复条目：%1 个条目重复出现，多出 %2 条（%3）\n")
                       .arg(outcome.duplicateGroups)
                       .arg(outcome.duplicateEntries)
                       .arg(choice.keepFirstOnly ? QStringLiteral("只保留第一条")
                                                 : QStringLiteral("全部保留"));
    for (const list_import::Duplicate& d : outcome.duplicates)
        text += QStringLiteral("    %1 ×%2（%3）\n")
                    .arg(d.entry)
                    .arg(d.count)
                    .arg(rowList(d.rows, d.count));
    // The ellipsis shows that more groups exist than the duplicates list holds.
    if (outcome.duplicateGroups > outcome.duplicates.size())
        text += QStringLiteral("    ……\n");
    return text;
}

QString oddCharactersPart(const list_import::Outcome& outcome) {
    if (outcome.oddCharacters.isEmpty())
        return {};
    QStringList listed;
    for (const list_import::OddCharacter& odd : outcome.oddCharacters)
        listed.append(QStringLiteral("%1（第 %2 行）").arg(odd.character).arg(odd.row));
    // Once the list holds kListedOddCharacters items, it is treated as cut off, so 等 follows it.
    return QStringLiteral(
               "GBK 编码无法准确保存的字符：%1%2\n"
               "    （以 GB18030 编码写入，本软件能正确显示，只认 GBK 的软件可能显示为乱码；"
               "“\uFFFD”表示原文件中无法解码的字节）\n")
        .arg(listed.join(QStringLiteral("、")),
             outcome.oddCharacters.size() >= list_import::kListedOddCharacters
                 ? QStringLiteral(" 等")
                 : QString());
}

} // namespace

QString text(const QString& fileName, const QString& source, const list_import::Choice& choice,
             const list_import::Outcome& outcome) {
    QString text = QStringLiteral("文件：%1\n格式：%2\n").arg(fileName, source);
    text += QStringLiteral("使用的列：%1\n").arg(outcome.columnTitles.join(QStringLiteral(" + ")));
    // The note saying the titles row is not counted follows choice.header, not whether a titles
    // row was actually found.
    text += QStringLiteral("读取行数：%1%2\n")
                .arg(outcome.rowsRead)
                .arg(choice.header ? QStringLiteral("（标题行及其上的行不计）") : QString());
    text += QStringLiteral("写入条目：%1\n").arg(outcome.entries);
    text += QStringLiteral("跳过空行：%1\n").arg(outcome.emptyRows);
    text += list_import_sheet_report::text(choice, outcome);
    text += duplicatesPart(choice, outcome);
    text += oddCharactersPart(outcome);
    // This is only a warning: the report is still produced, and the caller decides what to do.
    if (outcome.entries > ParticipantPool::kMaxEntries)
        text += QStringLiteral("注意：条目超过 %1 条，抽奖时软件将无法支持。\n")
                    .arg(ParticipantPool::kMaxEntries);
    return text;
}

} // namespace list_import_report

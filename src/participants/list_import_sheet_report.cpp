/*
 * Renders the sheet lines of the import report. The titles, hidden-row, formula, long-number and
 * removed-character parts are joined in that order, and each part is empty when it has nothing to
 * say. rowRanges compresses ascending 1-based row numbers into ranges and caps how many it lists.
 */
#include "participants/list_import_sheet_report.h"

#include "participants/entry_text.h"

#include <QMap>

namespace list_import_sheet_report {
namespace {

// The largest number of ranges that rowRanges lists before it adds 等.
constexpr int kListedRanges = 20;

QString titlesPart(const list_import::Choice& choice, const list_import::Outcome& outcome) {
    if (!choice.header)
        return QStringLiteral("标题行：无（每一行都是条目）\n");
    // When a header was chosen but no titles row was recorded (titlesRow is 0), the report has no
    // titles line at all.
    if (outcome.titlesRow == 0)
        return {};
    QString text = QStringLiteral("标题行：第 %1 行\n").arg(outcome.titlesRow);
    if (!outcome.rowsAbove.isEmpty()) {
        QStringList quoted;
        for (const QString& above : outcome.rowsAboveTexts)
            quoted.append(QStringLiteral("“%1”").arg(above.left(40)));
        text += QStringLiteral("标题行之上跳过的行：%1（%2）\n")
                    .arg(rowRanges(outcome.rowsAbove), quoted.join(QStringLiteral("、")));
    }
    return text;
}

QString hiddenPart(const list_import::Outcome& outcome) {
    if (outcome.hiddenRows.isEmpty())
        return {};
    const QString filtered =
        outcome.filteredRows > 0
            ? QStringLiteral("，其中 %1 行被筛选隐藏").arg(outcome.filteredRows)
            : QString();
    return QStringLiteral("隐藏的行：%1 行（%2%3），%4\n")
        .arg(outcome.hiddenRows.size())
        .arg(rowRanges(outcome.hiddenRows), filtered,
             outcome.hiddenSkipped
                 ? QStringLiteral("已跳过")
                 : QStringLiteral("已作为条目导入（可勾选“跳过隐藏的行”跳过它们）"));
}

QString formulasPart(const list_import::Outcome& outcome) {
    // QMap keeps the columns in ascending order, so the lines come out column by column. Place
    // rows are 0-based and become 1-based here, so a place at row 4, column 1 reports row 5 of
    // column 2.
    QMap<int, QList<int>> rowsByColumn;
    for (const SheetNotes::Place& place : outcome.formulasWithoutResult)
        rowsByColumn[place.column].append(place.row + 1);
    QString text;
    for (auto it = rowsByColumn.cbegin(); it != rowsByColumn.cend(); ++it)
        text += QStringLiteral("%1第 %2 列是没有保存结果的公式：请在 Excel 或 LibreOffice "
                               "中打开并保存后再导入（这些单元格按空白读取）\n")
                    .arg(rowRanges(it.value()))
                    .arg(it.key() + 1);
    return text;
}

QString longNumbersPart(const list_import::Outcome& outcome) {
    QString text;
    for (const int column : outcome.longNumberColumns)
        text += QStringLiteral("第 %1 列有超过 15 位的数字：电子表格只保存前 15 位，其余为 0；"
                               "身份证号这样的列应以文本格式保存\n")
                    .arg(column + 1);
    return text;
}

QString removedPart(const list_import::Outcome& outcome) {
    if (outcome.removedCharacters.isEmpty())
        return {};
    QStringList listed;
    for (const list_import::OddCharacter& removed : outcome.removedCharacters)
        listed.append(QStringLiteral("%1（第 %2 行）")
                          .arg(entry_text::describeInvisible(removed.character.at(0)))
                          .arg(removed.row));
    return QStringLiteral("已删除的不可见字符：%1\n").arg(listed.join(QStringLiteral("、")));
}

} // namespace

QString rowRanges(const QList<int>& rows) {
    QStringList ranges;
    // Each pass takes the run of consecutive numbers that starts at i. For example, rows {3, 4, 5,
    // 9} give 3–5 and then 9, which reads 第 3–5、9 行.
    for (qsizetype i = 0; i < rows.size() && ranges.size() < kListedRanges;) {
        qsizetype end = i;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        ranges.append(end == i ? QString::number(rows[i])
                               : QStringLiteral("%1–%2").arg(rows[i]).arg(rows[end]));
        i = end + 1;
        // When the cap is reached and rows remain, 等 is added to the last range.
        if (ranges.size() == kListedRanges && i < rows.size())
            ranges.last() += QStringLiteral(" 等");
    }
    return QStringLiteral("第 %1 行").arg(ranges.join(QStringLiteral("、")));
}

QString text(const list_import::Choice& choice, const list_import::Outcome& outcome) {
    return titlesPart(choice, outcome) + hiddenPart(outcome) + formulasPart(outcome) +
           longNumbersPart(outcome) + removedPart(outcome);
}

} // namespace list_import_sheet_report

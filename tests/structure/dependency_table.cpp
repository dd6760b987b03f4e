/*
 * Turns the code map's markdown lines into a Table and checks source files and the table itself
 * against it. parse reads two parts of the text: "To come" rows of the table of subsystems,
 * wherever they stand, and the rows under "## Allowed includes". forbiddenIncludes and cycleIn
 * read only the finished Table.
 */
#include "dependency_table.h"

#include <QRegularExpression>

namespace dependency_table {
namespace {

QStringList namesInBackticks(const QString& text) {
    // A lowercase name in backticks with an optional trailing slash; "`src/remote/`" gives no
    // name, nor does "—".
    static const QRegularExpression name(QStringLiteral("`([a-z_]+)/?`"));
    QStringList names;
    for (auto it = name.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The folders the table of subsystems describes as not made yet.
QSet<QString> foldersToCome(const QStringList& lines) {
    QSet<QString> toCome;
    static const QRegularExpression folder(QStringLiteral("`src/([a-z_]+)/`"));
    for (const QString& line : lines) {
        // Only rows naming a src folder first that say "To come" anywhere on the line.
        if (!line.startsWith(QStringLiteral("| `src/")) ||
            !line.contains(QStringLiteral("To come")))
            continue;
        // Looks in the first cell only, so a folder named in the description is not marked.
        for (auto it = folder.globalMatch(line.section(u'|', 1, 1)); it.hasNext();)
            toCome << it.next().captured(1);
    }
    return toCome;
}

// Depth-first walk: path is the chain from the start name, done holds names explored without a
// cycle, so each name is explored once over all starts. Example: path [a, b] reaching a gives "a
// -> b -> a".
bool visit(const Table& table, const QString& name, QStringList& path, QSet<QString>& done,
           QString* cycle) {
    if (path.contains(name)) {
        *cycle = (path.mid(path.indexOf(name)) << name).join(QStringLiteral(" -> "));
        return true;
    }
    if (done.contains(name))
        return false;
    path << name;
    // A name without a row gets an empty Row from value(), so the walk ends there.
    for (const QString& next : table.value(name).allowed)
        if (visit(table, next, path, done, cycle))
            return true;
    path.removeLast();
    done << name;
    return false;
}

} // namespace

Table parse(const QStringList& codeMapLines) {
    Table table;
    const QSet<QString> toCome = foldersToCome(codeMapLines);
    bool inSection = false;
    for (const QString& line : codeMapLines) {
        if (line.startsWith(QStringLiteral("## ")))
            inSection = line == QStringLiteral("## Allowed includes");
        if (!inSection || !line.startsWith(QStringLiteral("| `")))
            continue;
        const QStringList names = namesInBackticks(line);
        // A repeated subsystem row replaces the earlier row's allowed names.
        Row& row = table[names.first()];
        row.allowed = QSet<QString>(names.begin() + 1, names.end());
        row.toCome = toCome.contains(names.first());
    }
    return table;
}

QStringList forbiddenIncludes(const QList<source_tree::SourceFile>& files, const Table& table) {
    QStringList forbidden;
    for (const source_tree::SourceFile& file : files) {
        const QString from = source_tree::subsystemOf(file.path);
        for (const QString& include : source_tree::includesOf(file)) {
            // Library headers and includes without a folder are never checked.
            if (include.startsWith(u'<') || !include.contains(u'/'))
                continue;
            const QString to = include.section(u'/', 0, 0);
            // Includes within the file's own subsystem always pass; a file whose subsystem has no
            // row has every other include flagged.
            if (to != from && (!table.contains(from) || !table[from].allowed.contains(to)))
                forbidden << file.path + QStringLiteral(" -> ") + include;
        }
    }
    return forbidden;
}

QString cycleIn(const Table& table) {
    QSet<QString> done;
    QString cycle;
    // A fresh path for each start, but done is shared across starts.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QStringList path;
        if (visit(table, it.key(), path, done, &cycle))
            return cycle;
    }
    return {};
}

} // namespace dependency_table

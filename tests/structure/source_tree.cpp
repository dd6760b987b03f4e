/*
 * Reads the project's .h and .cpp files as lines and answers questions about them from the text
 * alone: which names a file includes, its subsystem, whether it is a logic file, and which
 * functions run long. Nothing parses C++; the length check relies on function bodies opening and
 * closing at the left margin.
 */
#include "source_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace source_tree {
namespace {

// Paths from filesUnder are made relative to this folder.
const QString kProjectDir = QStringLiteral(SORTILO_SOURCE_DIR);

// A line that opens a function body rather than a namespace, a type or an initialiser.
bool opensFunction(const QString& line) {
    // Indented lines and lines not ending in '{' never open a function.
    if (line.isEmpty() || line.at(0).isSpace() || !line.endsWith(u'{'))
        return false;
    static const QRegularExpression notAFunction(
        QStringLiteral("^(namespace|class|struct|enum|union|extern|#|})"));
    if (notAFunction.match(line).hasMatch())
        return false;
    // An '=' before the first '(' marks an initialiser or a lambda, such as "auto f = [](int) {".
    return !line.section(u'(', 0, 0).contains(u'=');
}

} // namespace

QList<SourceFile> filesUnder(const QString& subfolder) {
    QList<SourceFile> files;
    const QDir project(kProjectDir);
    QDirIterator it(project.filePath(subfolder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Unreadable files are skipped without notice.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // Relative paths begin with "src/", which subsystemOf and isLogicFile depend on.
        files.append({project.relativeFilePath(file.fileName()), text.split(u'\n')});
    }
    return files;
}

QString subsystemOf(const QString& path) {
    // The second '/'-section: "src/draw/x.cpp" gives "draw", while "src/main.cpp" gives
    // "main.cpp".
    return path.section(u'/', 1, 1);
}

bool isLogicFile(const QString& path) {
    return path.startsWith(QStringLiteral("src/")) && !path.contains(QStringLiteral("/ui/")) &&
           path != QStringLiteral("src/app/main.cpp");
}

QStringList includesOf(const SourceFile& file) {
    // Only an #include at the very start of the line counts; group 1 keeps the bracket kind.
    static const QRegularExpression include(QStringLiteral("^#include\\s+([\"<])([^\">]+)[\">]"));
    QStringList names;
    for (const QString& line : file.lines) {
        const QRegularExpressionMatch match = include.match(line);
        if (!match.hasMatch())
            continue;
        const bool library = match.captured(1) == QStringLiteral("<");
        names << (library ? u'<' + match.captured(2) + u'>' : match.captured(2));
    }
    return names;
}

QStringList functionsLongerThan(const SourceFile& file, int maxLines) {
    QStringList found;
    qsizetype start = -1;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const QString& line = file.lines.at(i);
        // While a function is open, further opening lines are ignored.
        if (start < 0 && opensFunction(line)) {
            start = i;
        } else if (start >= 0 && line.startsWith(u'}')) {
            const qsizetype length = i - start + 1;
            if (line == QStringLiteral("}") && length > maxLines)
                found
                    << QStringLiteral("%1:%2 (%3 lines)").arg(file.path).arg(start + 1).arg(length);
            start = -1;
        }
    }
    return found;
}

} // namespace source_tree

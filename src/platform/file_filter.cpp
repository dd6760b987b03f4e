/*
 * Converts pipe-separated description/pattern filters into the form Qt's file dialogs take, and
 * pulls plain suffixes out of the same strings. withFilterSuffix goes through filterSuffixes, so a
 * dialog's zero-based filter index picks the matching pair.
 */
#include "platform/file_filter.h"

#include <QFileInfo>
#include <QRegularExpression>

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Entries are read two at a time. A trailing description with no pattern entry gets empty
    // patterns and is emitted alone.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = patterns.simplified();
        // An empty pair, such as the tail of "a|*.a|", adds no filter line.
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        if (patterns.isEmpty()) {
            result << description;
            continue;
        }
        const QString named = QLatin1Char('(') + patterns + QLatin1Char(')');
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')'))) {
            // "图片(*.jpg;*.png)": keep the description, with the patterns in Qt's form.
            QString inner = description.mid(open + 1, description.size() - open - 2);
            inner.replace(QLatin1Char(';'), QLatin1Char(' '));
            // The description is rewritten only when its parenthesised patterns equal the pair's
            // patterns once ";" becomes a space. "图片(*.jpg;*.png)|*.jpg;*.png" gives "图片(*.jpg
            // *.png)"; on a mismatch the patterns are appended after a space.
            if (inner.simplified() == patterns) {
                result << description.left(open) + named;
                continue;
            }
        }
        if (description.isEmpty())
            result << named;
        else
            result << description + QLatin1Char(' ') + named;
    }
    return result.join(QStringLiteral(";;"));
}

QList<QStringList> filterSuffixes(const QString& filter) {
    // Accepts "*." followed by one run with no wildcard, dot or bracket, so "*.tar.gz" and "*"
    // give no suffix.
    static const QRegularExpression plainSuffix(QStringLiteral("^\\*\\.([^*?.\\[\\]]+)$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<QStringList> result;
    // Starting at 1 visits only the pattern entries, so each list index equals its filter index.
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        QStringList suffixes;
        for (const QString& pattern : parts.at(i).split(QLatin1Char(';'))) {
            const QRegularExpressionMatch match = plainSuffix.match(pattern.trimmed());
            if (match.hasMatch())
                suffixes << match.captured(1);
        }
        result << suffixes;
    }
    return result;
}

QString withFilterSuffix(const QString& path, const QString& filter, int filterIndex) {
    const QList<QStringList> suffixes = filterSuffixes(filter);
    const QString suffix = QFileInfo(path).suffix();
    for (const QStringList& known : suffixes)
        if (known.contains(suffix, Qt::CaseInsensitive))
            return path;
    // value() gives an empty list for an index out of range, such as -1, which leaves the path
    // unchanged. Example: "a.txt" with "表格|*.xlsx;*.xlsm" at index 0 gives "a.txt.xlsx".
    const QStringList chosen = suffixes.value(filterIndex);
    if (chosen.isEmpty())
        return path;
    return path + QLatin1Char('.') + chosen.first();
}

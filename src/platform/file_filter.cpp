#include "platform/file_filter.h"

#include <QStringList>

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = patterns.simplified();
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

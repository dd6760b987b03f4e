#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Turns a file filter of the form "图形文件(*.jpg)|*.jpg" (description and pattern pairs
// separated by "|", patterns separated by ";") into the form Qt's file dialogs take
// ("图形文件(*.jpg)", one filter per line ";;"). A description that already names its patterns
// in parentheses is kept as it is; otherwise the patterns are appended.
QString toQtFileFilter(const QString& filter);

// The suffixes each filter of that form names, in order ("*.xlsx;*.xlsm" gives "xlsx", "xlsm");
// a pattern that is no plain suffix ("*") gives none.
QList<QStringList> filterSuffixes(const QString& filter);

// A file name chosen to save under: kept when it ends in a suffix of any filter (case
// ignored), otherwise with the first suffix of the chosen filter appended.
QString withFilterSuffix(const QString& path, const QString& filter, int filterIndex);

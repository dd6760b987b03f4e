#pragma once

#include <QString>

// Turns a file filter of the form "图形文件(*.jpg)|*.jpg" (description and pattern pairs
// separated by "|", patterns separated by ";") into the form Qt's file dialogs take
// ("图形文件(*.jpg)", one filter per line ";;"). A description that already names its patterns
// in parentheses is kept as it is; otherwise the patterns are appended.
QString toQtFileFilter(const QString& filter);

#pragma once

#include "source_tree.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The allowed includes between subsystems, as the code map states them in its table: one row
// per subsystem, the subsystem first and then those it may include, each in backticks.
namespace dependency_table {

struct Row {
    QSet<QString> allowed;
    bool toCome = false; // the row's folder is not made yet
};
using Table = QMap<QString, Row>;

// The rows of the table under the heading "## Allowed includes" of the code map's text.
// A row whose subsystem is described as "To come" in the table of subsystems is marked so.
Table parse(const QStringList& codeMapLines);

// Every include of one subsystem's file into another that the table does not allow, as
// "path -> include"; a file of a subsystem without a row counts as well.
QStringList forbiddenIncludes(const QList<source_tree::SourceFile>& files, const Table& table);

// A cycle of allowed includes ("a -> b -> a"), or empty when there is none.
QString cycleIn(const Table& table);

} // namespace dependency_table

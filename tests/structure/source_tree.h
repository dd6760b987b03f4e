#pragma once

#include <QString>
#include <QStringList>

// The project's own source files as text, for the checks on how the code is laid out.
namespace source_tree {

struct SourceFile {
    QString path;      // relative to the project folder: "src/draw/draw_engine.h"
    QStringList lines; // without line ends
};

// Every .h and .cpp file under the project folder's subfolder (src, tests, bench).
QList<SourceFile> filesUnder(const QString& subfolder);

// The subsystem of a file under src/ ("draw" for src/draw/ui/draw_cycle.cpp).
QString subsystemOf(const QString& path);
// Whether the file is a logic file: under src/, outside every ui/ folder, and not main.cpp
// (which belongs to the executable, not to the logic library).
bool isLogicFile(const QString& path);

// The names the file includes: "draw/draw_engine.h" for #include "draw/draw_engine.h", and
// "<QWidget>" with angle brackets for a library header.
QStringList includesOf(const SourceFile& file);

// The functions whose body is longer than maxLines, as "path:line (n lines)". A function body
// begins with a line at the left margin that ends in "{" and ends at the next "}" alone at the
// left margin (the project's formatting puts every function so).
QStringList functionsLongerThan(const SourceFile& file, int maxLines);

} // namespace source_tree

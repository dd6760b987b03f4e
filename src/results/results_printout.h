#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The text of the results printout: when it was printed, then the winners grouped by level (the
// levels in the order they were first drawn, the winners of each in draw order with their
// place numbers), forfeits marked; lines of neither kind (edited by hand) come last.
namespace results_printout {

QString body(const QByteArray& resultsText, const QDateTime& printedAt);

} // namespace results_printout

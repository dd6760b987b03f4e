#pragma once

#include <QByteArray>
#include <QString>

// Which recorded winner a typed forfeit names. Only a winner of the level in question who has
// not forfeited yet can give a prize up: the typed text is that winner's whole entry, or a part
// of exactly one such entry (a name within "张三 13800000001"). Anything else is refused, so a
// typo never takes a place from a level while the real winner keeps theirs.
namespace forfeit_match {

struct Match {
    QByteArray entry; // the winner's whole entry (code page); empty when refused
    QString refusal;  // why nothing was matched, for the operator
    bool ok() const { return refusal.isEmpty(); }
};

// resultsText: the results log; levelText: the level as the winner lines name it; typed: the
// operator's text (code page).
Match find(const QByteArray& resultsText, const QByteArray& levelText, const QByteArray& typed);

} // namespace forfeit_match

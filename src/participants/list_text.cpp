/*
 * Converts list bytes to the code page and rewrites the line ends, so that each line that is not
 * empty is followed by CR LF.
 */
#include "participants/list_text.h"

#include "platform/text_encoding.h"

#include <QList>

namespace list_text {

QByteArray forEvent(const QByteArray& listBytes) {
    QByteArray text;
    text.reserve(listBytes.size() + listBytes.size() / 8);
    const QByteArray bytes = text_encoding::toCodePage(listBytes);
    for (QByteArray line : bytes.split('\n')) {
        // Splitting at LF leaves the CR of a CR LF line in place. Removing it lets a line holding
        // only CR count as empty, so that line is dropped.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace list_text

#pragma once

#include <QByteArray>

// Whether every line break of the text is CR LF (no lone CR, no lone LF).
inline bool onlyCrLf(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
    }
    return true;
}

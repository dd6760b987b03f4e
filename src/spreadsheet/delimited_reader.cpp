/*
 * Turns a list file's bytes into a CellTable. Bytes holding a zero byte early on are refused, the
 * rest are decoded by their byte-order mark or by the detected encoding. The text then goes either
 * to parseLines, one cell per line, or to parseCsv with a separator found by detectSeparator or
 * fixed as tab for Excel's Unicode text. Both parsers go through Progress, which reports and
 * checks for cancelling every 20000 rows. A cancelled read keeps the rows parsed so far and is
 * marked Cancelled. read only opens the file and hands its bytes to parse.
 */
#include "spreadsheet/delimited_reader.h"

#include "platform/text_codec.h"
#include "platform/text_encoding.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace delimited_reader {
namespace {

// Rows between two looks at the cancel flag and the progress.
constexpr int kRowsPerCheck = 20000;

QString decode(const QByteArray& bytes, QString* encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = QStringLiteral("UTF-8 带 BOM");
        // The three mark bytes are skipped so the text does not start with the mark.
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        *encoding = QStringLiteral("UTF-16");
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    const text_encoding::Encoding detected = text_encoding::detect(bytes);
    *encoding = text_encoding::displayName(detected);
    return detected == text_encoding::Encoding::Utf8 ? QString::fromUtf8(bytes)
                                                     : codec::toUnicode(bytes);
}

bool isBinary(const QByteArray& bytes) {
    // ASCII text in UTF-16 holds zero bytes, so files with a UTF-16 mark are exempt; only the
    // first 64 KiB are checked.
    return !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF") &&
           bytes.left(1 << 16).contains('\0');
}

class Progress {
  public:
    Progress(const ReadControl& control, qsizetype total) : m_control(control), m_total(total) {}
    // After each row; false when the read is to stop.
    bool rowDone(qsizetype position) {
        // The cancel flag and the progress are looked at only at rows 20000, 40000 and so on.
        if (++m_rows % kRowsPerCheck != 0)
            return true;
        // The percentage is the position in characters over the text's length.
        m_control.report(m_total > 0 ? int(position * 100 / m_total) : 0);
        return !m_control.cancelled();
    }

  private:
    const ReadControl& m_control;
    qsizetype m_total;
    qint64 m_rows = 0;
};

bool parseLines(QStringView text, CellTable& table, const ReadControl& control) {
    Progress progress(control, text.size());
    qsizetype start = 0;
    // A final line break adds no empty row, because the loop ends at the end of the text.
    while (start < text.size()) {
        qsizetype end = start;
        // A line ends at LF or at CR; a CR followed by LF is taken as one break below.
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        table.beginRow();
        // Every line becomes one cell, an empty line included, so an empty line gives a row with
        // one empty cell.
        table.addCell(text.mid(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
        if (!progress.rowDone(start))
            return false;
    }
    return true;
}

// One record after another, RFC 4180: a field in quotes may hold separators, line breaks and
// doubled quotes; text after a closing quote is kept as it is.
bool parseCsv(QStringView text, QChar separator, CellTable& table, const ReadControl& control) {
    Progress progress(control, text.size());
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        table.beginRow();
        for (;;) { // the fields of one record
            field.clear();
            // A field is quoted only when the quote is its first character.
            if (i < n && text[i] == u'"') {
                for (++i; i < n; ++i) {
                    if (text[i] == u'"') {
                        // A doubled quote skips the first and keeps the second, so "a""b" yields
                        // a"b.
                        if (i + 1 < n && text[i + 1] == u'"')
                            ++i;
                        else
                            break;
                    }
                    field += text[i];
                }
                // Steps past the closing quote; an unterminated quote runs the field to the end of
                // the text.
                ++i; // the closing quote
            }
            // Text after the closing quote is appended, so "ab"c yields abc.
            while (i < n && text[i] != separator && text[i] != u'\n' && text[i] != u'\r')
                field += text[i++];
            table.addCell(field);
            // A separator after the last field gives one more cell, so "a,b," yields three cells,
            // the last empty.
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // CR, LF or CR LF ends the record.
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
        if (!progress.rowDone(i))
            return false;
    }
    return true;
}

} // namespace

// A quote toggles the quoted state, so a doubled quote toggles twice and leaves it unchanged.
QChar detectSeparator(QStringView text) {
    constexpr std::array<char16_t, 3> candidates{u',', u';', u'\t'};
    std::array<QList<int>, 3> perLine;
    std::array<int, 3> counts{};
    bool quoted = false;
    const qsizetype end = std::min<qsizetype>(text.size(), 1 << 16);
    // Every candidate's list grows at the same newline, so the first one's size counts the lines
    // for all three; at most 50 lines and 64K characters are read.
    for (qsizetype i = 0; i <= end && perLine[0].size() < 50; ++i) {
        // A newline is supposed after the end so that the last line, ending without one, is
        // counted too.
        const QChar c = i < end ? text[i] : QChar(u'\n');
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        // A line break inside quotes is skipped above and does not end a line.
        if (c == u'\n') {
            for (size_t k = 0; k < candidates.size(); ++k)
                perLine[k].append(counts[k]), counts[k] = 0;
        }
        for (size_t k = 0; k < candidates.size(); ++k)
            counts[k] += c == QChar(candidates[k]);
    }
    // The most lines that hold the first line's count of the separator, and then the most
    // separators per line.
    int best = -1;
    std::pair<int, int> bestScore{0, 0};
    for (size_t k = 0; k < candidates.size(); ++k) {
        const QList<int>& lines = perLine[k];
        // A candidate that is absent from the first line is never chosen.
        if (lines.isEmpty() || lines.first() == 0)
            continue;
        // Example: comma counts 2, 2, 2, 5 score (3, 2) and semicolon counts 1, 0, 0, 0 score (1,
        // 1); the pair comparison picks the comma.
        const std::pair<int, int> score{int(lines.count(lines.first())), lines.first()};
        if (score > bestScore)
            bestScore = score, best = int(k);
    }
    // Without any candidate in the first line, the comma is the answer.
    return best < 0 ? QChar(u',') : QChar(candidates[size_t(best)]);
}

Result parse(const QByteArray& bytes, Kind kind, const ReadControl& control) {
    Result result;
    // A refused file keeps the Failed status with this error and an empty table.
    if (isBinary(bytes)) {
        result.error = QStringLiteral("这个文件不是文本文件，无法作为参与名单导入。");
        return result;
    }
    const QString text = decode(bytes, &result.encoding);
    bool complete = false;
    // Excel's "Unicode text" (.txt) is a table: UTF-16 with its mark, cells between tabs,
    // a cell with a line break in quotes.
    const bool unicodeText =
        kind == Kind::Text && result.encoding == u"UTF-16" && text.contains(u'\t');
    // A plain .txt is split into lines and its separator stays null, which isTable and describe in
    // the table reader depend on.
    if (kind == Kind::Text && !unicodeText) {
        complete = parseLines(text, result.table, control);
    } else {
        result.separator = unicodeText ? QChar(u'\t') : detectSeparator(text);
        complete = parseCsv(text, result.separator, result.table, control);
    }
    // A parser returns false only when cancelled, so any other result is Ok.
    result.status = complete ? Result::Status::Ok : Result::Status::Cancelled;
    // 100 is reported only for a complete read; a cancelled one keeps its last percentage.
    if (complete)
        control.report(100);
    return result;
}

Result read(const QString& path, Kind kind, const ReadControl& control) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = QStringLiteral("无法读取文件：%1（%2）").arg(path, file.errorString());
        return result;
    }
    // The whole file is read into memory before decoding.
    return parse(file.readAll(), kind, control);
}

} // namespace delimited_reader

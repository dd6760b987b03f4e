// Importing a participant list of a million rows from an Excel workbook: read the sheet,
// build the entries from three columns (staff number + name + phone number, duplicates
// found), and write the list and its column record into an event folder. The workbook is
// made at bench time: its XML is written out directly (shared strings for the names and
// departments, numbers for the phone numbers, staff numbers stored as numbers with the
// format "000000", which the import applies) and zipped as a spreadsheet program saves it.
// SORTILO_BENCH_WORKBOOK=path keeps a copy of it (to compare with other programs).

#include "../tests/support/zip_parts.h"
#include "participants/list_import.h"
#include "participants/list_import_file.h"
#include "platform/event_folder.h"
#include "process_cpu.h"
#include "spreadsheet/table_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRows = 1000000;

QByteArray sheetRows() {
    QByteArray rows;
    rows.reserve(kRows * 110);
    rows += "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
            "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"inlineStr\"><is><t>工号</t>"
            "</is></c></row>";
    for (int i = 1; i <= kRows; ++i) {
        const QByteArray r = QByteArray::number(i + 1);
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" +
                QByteArray::number(3 + (i - 1)) + "</v></c><c r=\"B" + r + "\"><v>" +
                QByteArray::number(13800000000LL + i) + "</v></c><c r=\"C" + r + "\" t=\"s\"><v>" +
                QByteArray::number(3 + kRows + i % 20) + "</v></c><c r=\"D" + r + "\" s=\"5\"><v>" +
                QByteArray::number(i % 900000) + "</v></c></row>";
    }
    return rows;
}

QList<QByteArray> sharedStrings() {
    QList<QByteArray> strings{"<t>姓名</t>", "<t>电话</t>", "<t>部门</t>"};
    for (int i = 1; i <= kRows; ++i)
        strings.append("<t>员工" + QByteArray::number(i).rightJustified(7, '0') + "</t>");
    for (int d = 0; d < 20; ++d)
        strings.append("<t>第" + QByteArray::number(d + 1) + "事业部</t>");
    return strings;
}

struct Workbook {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("名单.xlsx"));
    qint64 bytes = 0;
    Workbook() {
        if (!zip_parts::writeWorkbook(path,
                                      {{QStringLiteral("名单"), zip_parts::sheetXml(sheetRows())}},
                                      sharedStrings()))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        bytes = QFileInfo(path).size();
        if (const QByteArray copy = qgetenv("SORTILO_BENCH_WORKBOOK"); !copy.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(copy));
    }
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_ImportMillionRowWorkbook(benchmark::State& state) {
    static Workbook book;
    double readTotal = 0, buildTotal = 0, writeTotal = 0;
    qint64 entries = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        QTemporaryDir event;
        auto start = std::chrono::steady_clock::now();
        const table_reader::Outcome read = table_reader::read(book.path);
        readTotal += seconds(start);
        start = std::chrono::steady_clock::now();
        const list_import::Outcome built = list_import::build(read.table, {{3, 0, 1}, true, false});
        buildTotal += seconds(start);
        start = std::chrono::steady_clock::now();
        QString error;
        if (!list_import_file::write(EventFolder(event.path()), built, true,
                                     QDateTime::currentDateTime(), nullptr, &error))
            state.SkipWithError(qPrintable(error));
        writeTotal += seconds(start);
        entries = built.entries;
    }
    const double n = double(state.iterations());
    state.counters["read_s"] = readTotal / n;
    state.counters["build_s"] = buildTotal / n;
    state.counters["write_s"] = writeTotal / n;
    state.counters["total_s"] = (readTotal + buildTotal + writeTotal) / n;
    state.counters["entries"] = double(entries);
    state.counters["cpu_s"] = (processCpuSeconds() - cpuBefore) / n;
    state.counters["xlsx_MB"] = double(book.bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportMillionRowWorkbook)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

#include "spreadsheet/table_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

// Workbooks that are OLE compound files rather than zip packages: one saved with a password
// to open it (the streams EncryptionInfo and EncryptedPackage) and an old .xls saved under a
// new name (a Workbook stream). Each is told apart from a file that is no workbook at all.
namespace {

void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

void put16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// A compound file of 512-byte sectors: the header, one FAT sector, one directory sector with
// the root and the named (empty) streams.
QByteArray compoundFile(const QStringList& streams) {
    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
    QByteArray file(512 * 3, '\0');
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(file, 0x18, 0x3E);   // minor version
    put16(file, 0x1A, 3);      // major version: 512-byte sectors
    put16(file, 0x1C, 0xFFFE); // little-endian
    put16(file, 0x1E, 9);      // sector shift
    put16(file, 0x20, 6);      // mini sector shift
    put32(file, 0x2C, 1);      // FAT sectors
    put32(file, 0x30, 1);      // first directory sector
    put32(file, 0x38, 4096);   // mini stream cutoff
    put32(file, 0x3C, kEnd);   // no mini FAT
    put32(file, 0x44, kEnd);   // no further DIFAT
    for (int i = 0; i < 109; ++i)
        put32(file, 0x4C + 4 * i, i == 0 ? 0 : kFree);
    const qsizetype fat = 512, directory = 1024;
    for (int i = 0; i < 128; ++i)
        put32(file, fat + 4 * i, i == 0 ? kFatSector : i == 1 ? kEnd : kFree);
    const QStringList names = QStringList{QStringLiteral("Root Entry")} + streams;
    for (qsizetype i = 0; i < names.size() && i < 4; ++i) {
        const qsizetype entry = directory + 128 * i;
        const QString& name = names[i];
        for (qsizetype c = 0; c < name.size(); ++c)
            put16(file, entry + 2 * c, name[c].unicode());
        put16(file, entry + 64, quint16((name.size() + 1) * 2));
        file[entry + 66] = char(i == 0 ? 5 : 2); // root storage, or a stream
        put32(file, entry + 68, kFree);          // left sibling
        put32(file, entry + 72, i + 1 < names.size() && i > 0 ? quint32(i + 1) : kFree);
        put32(file, entry + 76, i == 0 && names.size() > 1 ? 1 : kFree); // child
        put32(file, entry + 116, kEnd); // first sector: empty stream
    }
    return file;
}

} // namespace

TEST(ProtectedWorkbookTest, APasswordProtectedWorkbookIsRefusedWithItsOwnMessage) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a workbook saved with a password to open it", "名单.xlsx",
         compoundFile({"EncryptionInfo", "EncryptedPackage"}), "设置了打开密码"},
        {"the same under the old extension", "名单.xls",
         compoundFile({"EncryptionInfo", "EncryptedPackage"}), "设置了打开密码"},
        {"an old .xls saved under a new name", "名单.xlsx", compoundFile({"Workbook"}),
         "不支持旧版 Excel 文件（.xls）"},
        {"a picture under a workbook's name", "名单.xlsx",
         QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "不是有效的 Excel 工作簿"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const table_reader::Outcome read = table_reader::read(path);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message))) << read.error.toStdString();
    }
}

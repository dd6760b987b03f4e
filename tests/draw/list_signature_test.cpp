/*
 * Runs list_signature::binaryReason over a table of file starts and checks only whether a refusal
 * reason comes back, printing the first 16 bytes in hex when a case fails.
 */
#include "draw/list_signature.h"

#include <gtest/gtest.h>

TEST(ListSignature, BinaryFilesAreNoListsAndTextIs) {
    struct Case {
        QByteArray start;
        bool refused;
    };
    const QByteArray gbk("\xD5\xC5\xC8\xFD\r\n", 6); // 张三 in the code page
    // Each binary signature is refused, as is a NUL within the first kFirstBlock bytes; a NUL just
    // past that block passes, as do a line that merely starts with PK, code-page text, marked
    // UTF-8 and an empty start.
    for (const Case& c : {
             Case{QByteArray("PK\x03\x04\x14\x00", 6) + "xl/workbook.xml", true},
             Case{QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), true},
             Case{"%PDF-1.7\n", true},
             Case{"\x89PNG\r\n\x1A\n", true},
             Case{"\xFF\xD8\xFF\xE0", true},
             Case{"\xFF\xFE" + QByteArray("a\0b\0", 4), true},
             Case{"13800000001\r\n" + QByteArray(1, '\0') + "x", true},
             Case{gbk + "13800000001\r\n", false},
             Case{"\xEF\xBB\xBF"
                  "abc\n",
                  false},
             Case{"PK is a name\r\n", false},
             Case{QByteArray(list_signature::kFirstBlock, 'a') + QByteArray(1, '\0'), false},
             Case{QByteArray(), false},
         })
        EXPECT_EQ(list_signature::binaryReason(c.start).has_value(), c.refused)
            << c.start.left(16).toHex().toStdString();
}

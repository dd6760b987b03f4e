#include <QCoreApplication>
#include <gtest/gtest.h>

// The real program and a real browser: no widgets in this process.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

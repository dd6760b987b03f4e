#include <QApplication>
#include <gtest/gtest.h>

// A laptop with a projector as an extended desktop: the offscreen platform with two screens,
// described in two_screens.json.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + SORTILO_TEST_SOURCE_DIR +
                                   "/stage/screens/two_screens.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

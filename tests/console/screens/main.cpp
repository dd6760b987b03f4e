#include <QApplication>
#include <gtest/gtest.h>

// A laptop (1280 x 800, the primary screen) with a projector (1920 x 1080) to its right as an
// extended desktop: the offscreen platform with the two screens of two_screens.json.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + SORTILO_TEST_SOURCE_DIR +
                                   "/console/screens/two_screens.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

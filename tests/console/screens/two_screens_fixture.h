#pragma once

#include "console/ui/console_fixture.h"
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>

// The show on the projector, the console on the laptop, and every dialog over the console.
class TwoScreensTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the two-screen platform is not set";
        laptop = QGuiApplication::screens()[0];
        projector = QGuiApplication::screens()[1];
        ASSERT_EQ(QGuiApplication::primaryScreen(), laptop);
    }

    // Starts as the program does: real dialogs, the console first, then the show.
    void startWithRealDialogs() {
        ASSERT_NO_FATAL_FAILURE(start(&qtDialogs));
        qtDialogs.useWindowOwner(&program().windowOwner());
        controller().openForSeveralScreens();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&console()));
        ASSERT_TRUE(activate(console()));
    }

    // What a modal dialog opened by the next action looked like; it is answered by clicking
    // the button with the given text.
    struct SeenDialog {
        QString text;
        QWidget* parent = nullptr;
        QScreen* screen = nullptr;
        QRect geometry;
    };
    SeenDialog answerNextDialog(const std::function<void()>& action, const QString& button) {
        SeenDialog seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->text(), box->parentWidget(), box->screen(), box->geometry()};
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
        action();
        return seen;
    }

    QtDialogs qtDialogs;
    QScreen* laptop = nullptr;
    QScreen* projector = nullptr;
};

#pragma once

#include "app/ui/draw_program.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_controller.h"
#include "support/gui/program_fixture.h"
#include "support/gui/widgets.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// The whole program, shown and active, with helpers for Ctrl-drags and for reading peizhi.a.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.create();
        ASSERT_TRUE(showAndActivate(window()));
    }

    DrawWindow& window() { return f.window(); }
    LayoutController& editor() { return f.program().layoutController(); }

    template <typename T = QWidget> T* find(const char* objectName) {
        return control<T>(window(), objectName);
    }

    // Presses the left button in the middle of the widget with the given keys held, moves the
    // mouse by delta in two steps and releases it there, as an operator drags.
    static void drag(QWidget* widget, QPoint delta, Qt::KeyboardModifiers keys) {
        const QPoint pressLocal = widget->rect().center();
        const QPoint pressGlobal = widget->mapToGlobal(pressLocal);
        QTest::mousePress(widget, Qt::LeftButton, keys, pressLocal);
        // The widget may move under the mouse: each step is aimed at a screen position.
        QTest::mouseMove(widget, widget->mapFromGlobal(pressGlobal + delta / 2));
        QTest::mouseMove(widget, widget->mapFromGlobal(pressGlobal + delta));
        QTest::mouseRelease(widget, Qt::LeftButton, keys,
                            widget->mapFromGlobal(pressGlobal + delta));
    }

    QByteArray configText() const { return f.folder.readFile("/peizhi.a"); }
    QString configUnicode() const { return codec::toUnicode(configText()); }

    static int stackIndex(const QWidget* widget) {
        return int(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
    }

    ProgramFixture f;
};

#pragma once

#include "config/config_file.h"
#include "platform/event_files.h"
#include "stage/ui/draw_window.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A draw window on a fresh event folder with fake services, shown and active.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override { recreateWindow(); }
    void TearDown() override { window.reset(); }

    // A new window on the same folder, as the next start of the program would make it.
    void recreateWindow() {
        window.reset();
        window = std::make_unique<DrawWindow>();
        attachFeatures();
        ASSERT_TRUE(showAndActivate(*window));
    }

    // Feature controllers a test puts on every window it makes.
    virtual void attachFeatures() {}

    template <typename T = QWidget> T* find(const char* objectName) const {
        return control<T>(*window, objectName);
    }

    TempEventFolder temp;
    FakeServices fakes;
    ConfigFile config{temp.folder().path(event_files::configuration())};
    std::unique_ptr<DrawWindow> window;
};

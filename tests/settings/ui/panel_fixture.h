/*
 * Test doubles and a fixture for the prize settings panel. RecordingHost stands in for the draw
 * window and logs each call the panel makes, so tests can check both the order and the arguments.
 * PanelTest builds the panel over a temporary event folder and its config file, then shows it
 * inside a frame on a visible stage. Its helpers drive widgets the way an operator would, with
 * real key and mouse events, and read the saved config file back as ordered pairs. Members are
 * declared in dependency order, so each one is built only after what it needs.
 */
#pragma once

#include "config/config_file.h"
#include "draw/prize_settings.h"
#include "platform/text_codec.h"
#include "settings/ui/panel_host.h"
#include "settings/ui/prize_settings_panel.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Records every call the panel makes on the draw window, in order.
class RecordingHost : public PanelHost {
  public:
    // Each override appends one entry to calls; entries for calls that carry arguments include
    // those values, e.g. "setCurrentQuota 5", so a single list comparison checks both order and
    // values.
    void showPanel() override { calls << "showPanel"; }
    void rebuildLevelSelector(const QList<QByteArray>& names) override {
        offered = names;
        calls << "rebuildLevelSelector";
    }
    // Returns whatever the test put in selectorText, so a test chooses which level the panel
    // treats as selected at save time.
    QByteArray levelSelectorText() const override {
        calls << "levelSelectorText";
        return selectorText;
    }
    void showLevelPicture(int level) override {
        pictureLevel = level;
        calls << "showLevelPicture";
    }
    void setCurrentQuota(int quota) override {
        calls << QStringLiteral("setCurrentQuota %1").arg(quota);
    }
    void setPictureBoxSize(int width, int height) override {
        calls << QStringLiteral("setPictureBoxSize %1x%2").arg(width).arg(height);
    }
    void hidePanel() override { calls << "hidePanel"; }
    void setScrollDelay(int ms) override { calls << QStringLiteral("setScrollDelay %1").arg(ms); }
    void hidePictureBox() override { calls << "hidePictureBox"; }
    // The call is logged before onButtons runs, so the hook already sees this entry in calls.
    void setDrawButtonsHidden(bool hidden) override {
        calls << QStringLiteral("setDrawButtonsHidden %1").arg(hidden);
        if (onButtons)
            onButtons();
    }
    void closeCelebration() override { calls << "closeCelebration"; }

    // Mutable because the const levelSelectorText also records itself here.
    mutable QStringList calls;
    QList<QByteArray> offered;
    QByteArray selectorText;
    // Stays -1 until showLevelPicture is called, so a test can tell "never called" apart from
    // level 0.
    int pictureLevel = -1;
    std::function<void()> onButtons;
};

// A panel inside a frame on a shown stage, over a fresh event folder.
class PanelTest : public ::testing::Test {
  protected:
    // config is built in the initializer list from temp, which works only because temp is declared
    // first and is therefore already constructed.
    PanelTest() : config(temp.path("/peizhi.a")) {
        stage.resize(800, 700);
        frame = new QWidget(&stage);
        frame->setGeometry(16, 144, 268, 464);
        // The panel is a child of frame, which is a child of stage. stage is declared after host,
        // model, config and services, so it is destroyed first and takes the panel with it while
        // those objects are still alive.
        panel = new PrizeSettingsPanel(model, config, temp.folder(), *services, host, frame);
        stage.show();
    }

    template <typename T> T* find(const QString& name) const { return control<T>(*panel, name); }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QCheckBox* box(const QString& name) const { return find<QCheckBox>(name); }

    // Replaces a field's text the way the operator does: select all, type.
    void type(const QString& name, const QString& text) const {
        // Delete after selectAll empties the field, so an empty text leaves the field blank
        // instead of keeping the old value.
        QLineEdit* field = edit(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(field, QString(c));
            } else {
                // Chinese arrives through the input method, as a committed string.
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(field, &commit);
            }
        }
    }
    // Clicks on the check box's indicator.
    void click(QCheckBox* target) const {
        // x = 6 lands on the check indicator at the left edge, not on the caption text, and the
        // vertical middle keeps the click inside the box.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
    }

    // peizhi.a as (key, value) pairs, in file order.
    QList<QPair<QString, QString>> configLines() const {
        QList<QPair<QString, QString>> result;
        // Example: the line "自动停止=8" becomes ("自动停止", "8"). Splitting at the first '=' keeps any
        // later '=' in the value, and a line with no '=', or with '=' at position 0, is dropped.
        const QString text = codec::toUnicode(temp.readFile("/peizhi.a"));
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                result.append({line.left(equals), line.mid(equals + 1)});
        }
        return result;
    }
    QString configValue(const ConfigKey& key) const {
        // A missing key reads back as "<missing>", not as an empty string, so an absent key and an
        // empty value give different results.
        return codec::toUnicode(config.read(key, codec::cp("<missing>")));
    }

    TempEventFolder temp;
    ConfigFile config;
    PrizeSettings model;
    // services is built from fakes, so fakes must be declared above it.
    std::unique_ptr<FakeServices> fakes = std::make_unique<FakeServices>();
    std::unique_ptr<Services> services = std::make_unique<Services>(fakes->services());
    RecordingHost host;
    QWidget stage;
    QWidget* frame = nullptr;
    PrizeSettingsPanel* panel = nullptr;
};

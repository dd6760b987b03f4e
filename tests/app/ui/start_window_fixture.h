#pragma once

#include "app/ui/start_window.h"
#include "event/recent_events.h"
#include "support/fakes.h"
#include "support/gui/widgets.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The start window on a recent list kept in a temporary settings file, with fake dialogs.
// Events are folders made under one temporary folder.
class StartWindowTest : public ::testing::Test {
  protected:
    QString settingsPath() const { return m_home.path() + "/sortilo/sortilo.conf"; }

    // A folder with a participant list; returns its path.
    QString makeEvent(const QString& name) {
        events.writeFile("/" + name + "/抽奖号码库.txt", "张三\r\n");
        return events.path("/" + name);
    }
    QString makeEmptyFolder(const QString& name) {
        QDir().mkpath(events.path("/" + name));
        return events.path("/" + name);
    }
    QString goneFolder(const QString& name) const { return events.path("/" + name); }

    // Opens the window on these recent events (the first is the one opened last).
    StartWindow& open(const QStringList& recentNewestFirst = {}) {
        {
            RecentEvents seed(settingsPath());
            for (auto it = recentNewestFirst.rbegin(); it != recentNewestFirst.rend(); ++it)
                seed.add(*it);
        }
        m_recent = std::make_unique<RecentEvents>(settingsPath());
        m_window = std::make_unique<StartWindow>(*m_recent, dialogs);
        m_window->show();
        return *m_window;
    }
    QStringList storedRecent() const { return RecentEvents(settingsPath()).folders(); }

    QListWidget* list() { return child<QListWidget>("列表框_最近活动"); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    QStringList itemTexts() {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    bool accepted() const { return m_window->result() == QDialog::Accepted; }

    FakeDialogs dialogs;
    TempEventFolder events;

  private:
    template <typename T> T* child(const char* name) { return control<T>(*m_window, name); }

    QTemporaryDir m_home;
    std::unique_ptr<RecentEvents> m_recent;
    std::unique_ptr<StartWindow> m_window;
};

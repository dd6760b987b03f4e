#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The child with this objectName, found by its name as a feature finds it. A missing one fails
// the test at once and is returned as null.
template <typename T = QWidget> T* control(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

template <typename T = QWidget> T* control(const QObject& parent, const char* name) {
    return control<T>(parent, QString::fromUtf8(name));
}

// Makes a shown window the active one, as a click on it does. The offscreen platform does
// not hand activation back when a dialog closes, so tests call this before sending keys.
testing::AssertionResult activate(QWidget& window);

// Shows the window, waits until it is on screen and makes it the active one.
testing::AssertionResult showAndActivate(QWidget& window);

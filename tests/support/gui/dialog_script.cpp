/*
 * A timer polls every 5 ms for the active modal dialog and hands each new one to the next step; a
 * modal dialog runs its own event loop, so the timer still fires while the code under test waits
 * in it. A dynamic property marks each dialog once handled, so one still open at the next poll is
 * not answered twice. The destructor checks that every step was used.
 */
#include "support/gui/dialog_script.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kSeen = "dialogScriptSeen";

QString textOf(QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->text();
    if (auto* input = qobject_cast<QInputDialog*>(dialog))
        return input->labelText();
    // Other dialogs are known by their window title.
    return dialog->windowTitle();
}

} // namespace

DialogScript::DialogScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

DialogScript::~DialogScript() {
    EXPECT_EQ(m_next, m_steps.size()) << "dialogs expected but not shown";
}

void DialogScript::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || dialog->property(kSeen).toBool())
        return;
    dialog->setProperty(kSeen, true);
    texts << textOf(dialog);
    if (m_next >= m_steps.size()) {
        ADD_FAILURE() << "unexpected dialog: " << texts.last().toStdString();
        // Queued, so the reject runs after poll has returned.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    // The index moves on before the step runs, so a step that fails its ASSERT is still counted as
    // used.
    m_steps[m_next++](dialog);
}

DialogScript::Step DialogScript::press(int key) {
    return [key](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key(key)); };
}

DialogScript::Step DialogScript::type(const QString& text) {
    return [text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // One key event per character, with its text: QTest::keyClicks takes only Latin-1,
        // and a name is typed in Chinese.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

DialogScript::Step DialogScript::pressAfter(int key, std::function<void(QWidget*)> look) {
    return [key, look](QWidget* dialog) {
        // Looks before the key closes the dialog, while its widgets still exist.
        look(dialog);
        QTest::keyClick(dialog, Qt::Key(key));
    };
}

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

// Answers the modal dialogs that show next, in order, one step each, as the operator would
// with the keyboard. Every dialog's text (a message box's text, an input box's prompt) is
// recorded. A dialog with no step left fails the test and is closed, so a test never hangs.
class DialogScript {
  public:
    using Step = std::function<void(QWidget* dialog)>;
    explicit DialogScript(std::vector<Step> steps);
    ~DialogScript();

    QStringList texts;

    // Steps made of real key presses.
    static Step press(int key);            // one key on the dialog (Enter, Escape, "N")
    static Step type(const QString& text); // types into its line edit, then Enter
    static Step pressAfter(int key, std::function<void(QWidget*)> look); // looks, then presses

  private:
    void poll();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_timer;
};

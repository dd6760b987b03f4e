/*
 * Lets the operator change the main title and the subtitle from the window's menu. Both entries
 * share editTitle, which pre-fills an input box with the stored title and, after confirmation,
 * shows and stores the new text. The label changes even when storing fails, and a message then
 * says the title will not return at the next start.
 */
#include "app/ui/title_inputs.h"

#include "app/titles.h"
#include "app/ui/draw_window.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"

#include <QAction>

namespace {

void editTitle(DrawWindow& window, titles::Title title, QLabel* label, const QString& prompt) {
    Dialogs& dialogs = window.services().dialogs;
    QString text = codec::toUnicode(titles::read(window.config(), title));
    // Cancelling the box leaves both the label and the stored value as they were.
    if (!dialogs.inputBox(prompt, prompt, text))
        return;
    QString error;
    const bool stored = titles::write(window.config(), title, codec::fromUnicode(text), &error);
    label->setText(text);
    if (!stored) {
        dialogs.messageBox(QStringLiteral("标题已显示，但未能保存，下次启动时将不会出现：\n") +
                           error);
    }
}

} // namespace

// Parented to the window, so it lives as long as the window and its menu connections.
TitleInputs::TitleInputs(DrawWindow& window) : QObject(&window), m_window(window) {
    connect(window.menuAction(QStringLiteral("更换主标题")), &QAction::triggered, this,
            &TitleInputs::editMainTitle);
    connect(window.menuAction(QStringLiteral("更换副标题")), &QAction::triggered, this,
            &TitleInputs::editSubtitle);
}

void TitleInputs::editMainTitle() {
    editTitle(m_window, titles::Title::Main, m_window.mainTitle(), QStringLiteral("请输入主标题"));
}

void TitleInputs::editSubtitle() {
    editTitle(m_window, titles::Title::Sub, m_window.subtitle(), QStringLiteral("请输入副标题"));
}

/*
 * Wires the window's two title menu actions to one edit routine that pre-fills an input box with
 * the stored title, stores the confirmed text and shows it on the window's label. The controller
 * is given the window as its Qt parent, so the window deletes it.
 */
#include "settings/ui/title_controller.h"

#include "config/config_file.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "settings/titles.h"
#include "stage/ui/draw_window.h"

#include <QAction>

namespace {

void editTitle(ConfigFile& config, Dialogs& dialogs, titles::Title title, QLabel* label,
               const QString& prompt) {
    // The stored title is bytes in the configuration, decoded here so that the box opens with the
    // current text.
    QString text = codec::toUnicode(titles::read(config, title));
    // On cancel neither the configuration nor the label is touched.
    if (!dialogs.inputBox(prompt, prompt, text))
        return;
    QString error;
    const bool stored = titles::write(config, title, codec::fromUnicode(text), &error);
    // The label is set even when storing failed, so the new title shows for this session; the
    // message then says it will be gone on the next start.
    label->setText(text);
    if (!stored) {
        dialogs.messageBox(QStringLiteral("标题已显示，但未能保存，下次启动时将不会出现：\n") +
                           error);
    }
}

} // namespace

TitleController::TitleController(DrawWindow& window, ConfigFile& config, Dialogs& dialogs)
    : QObject(&window), m_window(window), m_config(config), m_dialogs(dialogs) {
    connect(window.menu().editMainTitle, &QAction::triggered, this,
            &TitleController::editMainTitle);
    connect(window.menu().editSubtitle, &QAction::triggered, this, &TitleController::editSubtitle);
}

void TitleController::editMainTitle() {
    editTitle(m_config, m_dialogs, titles::Title::Main, m_window.mainTitle(),
              QStringLiteral("请输入主标题"));
}

void TitleController::editSubtitle() {
    editTitle(m_config, m_dialogs, titles::Title::Sub, m_window.subtitle(),
              QStringLiteral("请输入副标题"));
}

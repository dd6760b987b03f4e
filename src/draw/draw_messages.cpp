/*
 * Supplies the text and caption of each message box a draw can raise. The two level prompts use
 * the information caption, and the refusals about availability and the pool use msgbox's default
 * caption.
 */
#include "draw/draw_messages.h"

#include "draw/participant_pool.h"
#include "platform/dialogs.h"

namespace draw_messages {

namespace {
// Shared by the noLevelChosen and levelComplete notices.
const QString kInfoCaption = QStringLiteral("信息提示");
}

DrawMessage levelUnavailable() {
    return {QStringLiteral("没有本奖项或本奖项已经抽取完毕！"), msgbox::defaultCaption()};
}
DrawMessage noLevelChosen() {
    return {QStringLiteral("您没有选择任何奖项，请选择！"), kInfoCaption};
}
DrawMessage levelComplete() {
    return {QStringLiteral("本奖项抽取完毕"), kInfoCaption};
}
DrawMessage tooManyEntries() {
    return {ParticipantPool::tooManyEntriesMessage(), msgbox::defaultCaption()};
}
DrawMessage poolEmpty() {
    return {QStringLiteral("没有抽奖数据 或 抽奖名单已经抽完！"), msgbox::defaultCaption()};
}
DrawMessage poolExhausted() {
    return {QStringLiteral("参与抽奖名单已经抽取完毕！"), msgbox::defaultCaption()};
}

} // namespace draw_messages

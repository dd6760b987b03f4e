#pragma once

#include <QString>

// A refusal or notice for the operator: the message box's text and caption.
struct DrawMessage {
    QString text;
    QString caption;

    bool operator==(const DrawMessage&) const = default;
};

namespace draw_messages {
DrawMessage levelUnavailable(); // "没有本奖项或本奖项已经抽取完毕！"
DrawMessage noLevelChosen();    // "您没有选择任何奖项，请选择！"
DrawMessage levelComplete();    // "本奖项抽取完毕"
DrawMessage tooManyEntries();   // more than 1,000,000 entries: the program ends
DrawMessage poolEmpty();        // "没有抽奖数据 或 抽奖名单已经抽完！"
DrawMessage poolExhausted();    // "参与抽奖名单已经抽取完毕！"
} // namespace draw_messages

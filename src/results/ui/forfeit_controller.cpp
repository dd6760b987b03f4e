#include "results/ui/forfeit_controller.h"

#include "draw/draw_engine.h"
#include "draw/forfeit_match.h"
#include "draw/prize_forfeit.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/winners_label.h"

#include <QAction>

ForfeitController::ForfeitController(DrawWindow& window, DrawEngine& engine, Dialogs& dialogs,
                                     QObject* parent)
    : QObject(parent), m_window(window), m_engine(engine), m_dialogs(dialogs) {
    connect(window.menu().forfeit, &QAction::triggered, this, &ForfeitController::run);
}

bool ForfeitController::run() {
    Dialogs& dialogs = m_dialogs;
    const QByteArray level = codec::fromUnicode(m_window.levelSelector()->currentText());
    const int levelNumber = m_engine.levels().firstMatch(level);
    if (const std::optional<QString> refusal =
            forfeit::refusal(m_engine.state(), levelNumber, level)) {
        dialogs.messageBox(*refusal);
        return false;
    }
    QString name;
    if (!dialogs.inputBox(forfeit::prompt(), forfeit::title(), name))
        return false;
    return recordMatched(level, codec::fromUnicode(name));
}

// Only a recorded winner of the level who still holds the prize can give it up; the line names
// the whole entry, so the record says exactly who it was.
bool ForfeitController::recordMatched(const QByteArray& level, const QByteArray& typed) {
    const forfeit_match::Match match =
        forfeit_match::find(m_engine.results().buffer(), level, typed);
    if (!match.ok()) {
        m_dialogs.messageBox(match.refusal, msgbox::kOk, forfeit::title());
        return false; // nothing written, no place given back
    }
    record(level, match.entry);
    return true;
}

bool ForfeitController::forfeitResult(const QByteArray& level, const QByteArray& entry) {
    const int levelNumber = m_engine.levels().firstMatch(level);
    if (const std::optional<QString> refusal =
            forfeit::refusal(m_engine.state(), levelNumber, level)) {
        m_dialogs.messageBox(*refusal);
        return false;
    }
    // A result that was given up already cannot be given up again.
    const forfeit_match::Match match =
        forfeit_match::find(m_engine.results().buffer(), level, entry);
    if (!match.ok() || match.entry != entry) {
        m_dialogs.messageBox(match.ok() ? QStringLiteral("这位中奖人已经放弃领奖，没有记录放弃。")
                                        : match.refusal,
                             msgbox::kOk, forfeit::title());
        return false;
    }
    const QString question = QStringLiteral("确定【%1】（%2）放弃领奖吗？\r\n\r\n"
                                            "该奖项将空出一个名额，可以再抽取一名。")
                                 .arg(codec::toUnicode(entry), codec::toUnicode(level));
    if (m_dialogs.messageBox(question, msgbox::kOkCancel, forfeit::title()) != msgbox::Answer::Ok)
        return false;
    // The draw goes on with the forfeit's level: the selector names it.
    LevelSelector* selector = m_window.levelSelector();
    if (codec::fromUnicode(selector->currentText()) != level)
        selector->setEditText(codec::toUnicode(level));
    record(level, entry);
    return true;
}

void ForfeitController::record(const QByteArray& level, const QByteArray& name) {
    Dialogs& dialogs = m_dialogs;
    const forfeit::Outcome outcome = forfeit::record(m_engine, level, name);
    TransparentLabel* progress = m_window.progressLabel();
    progress->setText(codec::toUnicode(outcome.progress.text));
    progress->resize(outcome.progress.width, progress->height());
    m_window.winnersLabel()->clear();
    m_window.congratsLabel()->clear();
    // The record goes first: a crash between the two writes must not lose the forfeit line.
    QString error;
    if (m_recordAhead && !m_recordAhead(&error))
        dialogs.messageBox(error);
    if (!m_engine.results().save(&error))
        dialogs.messageBox(error); // the line stays in the buffer; the next write carries it
    emit forfeitRecorded();
}

#include "results/ui/forfeit_command.h"

#include "draw/draw_engine.h"
#include "draw/forfeit_match.h"
#include "draw/prize_forfeit.h"
#include "platform/dialogs.h"
#include "platform/text_codec.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/level_selector.h"

#include <QAction>

ForfeitCommand::ForfeitCommand(DrawWindow& window, DrawEngine& engine, Dialogs& dialogs,
                               QObject* parent)
    : QObject(parent), m_window(window), m_engine(engine), m_dialogs(dialogs) {
    connect(window.menu().forfeit, &QAction::triggered, this, &ForfeitCommand::run);
}

bool ForfeitCommand::run() {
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

    const forfeit_match::Match match =
        forfeit_match::find(m_engine.results().buffer(), level, codec::fromUnicode(name));
    if (!match.ok()) {
        dialogs.messageBox(match.refusal, msgbox::kOk, forfeit::title());
        return false; // nothing written, no place given back
    }
    // The line names the whole entry, so the record says exactly who gave the prize up.
    const forfeit::Outcome outcome = forfeit::record(m_engine, level, match.entry);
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
    return true;
}

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class DrawEngine;
class Dialogs;
class DrawWindow;

// The menu entry "当前某中奖人放弃": asks which winner of the selected level gives the prize
// up, records the forfeit in the draw engine and the results file, and shows the level's new
// progress with the winners and congratulation lines cleared.
class ForfeitController : public QObject {
    Q_OBJECT
  public:
    ForfeitController(DrawWindow& window, DrawEngine& engine, Dialogs& dialogs,
                      QObject* parent = nullptr);

    // Returns true when a forfeit was recorded.
    bool run();
    // The forfeit of a result the operator picked from a list (the console): the same rule for
    // that result's level (code page), confirmed with OK instead of typing the entry.
    bool forfeitResult(const QByteArray& level, const QByteArray& entry);

    // Puts the changed state on record before the results file is rewritten (false with the
    // reason when that failed).
    using RecordAhead = std::function<bool(QString* error)>;
    void setRecordAhead(RecordAhead recordAhead) { m_recordAhead = std::move(recordAhead); }

  signals:
    // A forfeit changed the draw state and the results (also when the file write failed).
    void forfeitRecorded();

  private:
    bool recordMatched(const QByteArray& level, const QByteArray& typed);
    void record(const QByteArray& level, const QByteArray& name);

    DrawWindow& m_window;
    DrawEngine& m_engine;
    Dialogs& m_dialogs;
    RecordAhead m_recordAhead;
};

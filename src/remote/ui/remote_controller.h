#pragma once

#include "remote/access_tokens.h"
#include "remote/remote_option.h"
#include "remote/show_commands.h"
#include "remote/ui/remote_links.h"
#include "remote/ui/remote_server.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>

class CommandDialogs;
class DrawCycle;
class DrawEngine;
class DrawWindow;
class ForfeitController;
class PrizeSettings;
class QAction;
class QTimer;
class RemotePanel;

// The network service on the draw: off until the operator switches it on ("遥控与直播…" in
// the console, or --remote at start). Switched on, it makes new tokens, listens, prints one
// URL per line on standard output and shows them in its panel with their QR codes. It tells
// the pages the draw's state at every change, and runs the commands of the phone remote as the
// operator's own keys: through the show's actions, with the draw's refusals as the answer, and
// never while a dialog waits for the operator on the laptop.
class RemoteController : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        DrawWindow& show;
        DrawCycle& cycle;
        DrawEngine& engine;
        PrizeSettings& settings;
        ForfeitController& forfeit;
        CommandDialogs& dialogs;
        ShowCommands commands;
    };
    explicit RemoteController(Parts parts, QObject* parent = nullptr);
    ~RemoteController() override;

    // "遥控与直播…": opens the panel.
    QAction* openAction() const { return m_openAction; }
    RemotePanel& panel() const { return *m_panel; }
    RemoteServer& server() const { return *m_server; }

    // Returns false (and says why in the panel) when the service could not listen.
    bool switchOn(const remote_option::Request& request);
    void switchOff();
    bool isOn() const { return m_server->isListening(); }
    // Closes every connection and gives out new links; the old ones stop working.
    void disconnectAll();
    const remote_links::Links& links() const { return m_links; }
    // The draw's state as the pages get it.
    QByteArray stateJson() const;
    // One line for the console's status area.
    QString statusLine() const;

    // What a command does; the answer the client gets.
    RemoteServer::Reply runCommand(const QString& command, const QString& argument,
                                   const QByteArray& clientAddress);

  public slots:
    // Something the pages show may have changed: they hear of it at once.
    void stateChanged();

  signals:
    void statusLineChanged(const QString& line);

  private:
    void connectDraw();
    void issueLinks();
    void publishNow();
    RemoteServer::Reply execute(const QString& command, const QString& argument);
    bool toggle(QString* refusal);
    bool chooseLevel(const QString& name, QString* refusal);
    bool nextLevel(QString* refusal);
    bool dialogOpen() const;
    QString levelText() const;

    DrawWindow& m_show;
    DrawCycle& m_cycle;
    DrawEngine& m_engine;
    PrizeSettings& m_settings;
    ForfeitController& m_forfeit;
    CommandDialogs& m_dialogs;
    ShowCommands m_commands;
    AccessTokens m_tokens;
    RemoteServer* m_server = nullptr;
    std::unique_ptr<RemotePanel> m_panel;
    QAction* m_openAction = nullptr;
    QTimer* m_publish = nullptr;
    remote_links::Links m_links;
    qsizetype m_winnersBeforeDraw = 0;
    QList<QByteArray> m_currentWinners;
    QString m_lastCommand;
};

#pragma once

#include "config/config_keys.h"
#include "platform/services.h"

#include <QByteArray>
#include <QDialog>
#include <QPalette>
#include <QString>

class ConfigFile;
class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;

// The full-screen, modal view of every result recorded so far, under a large title. It copies
// the results text once when opened, creeps down one line every half second, and keeps its
// own fonts, colours, title and alignment in peizhi.a, edited from its popup menu (right
// button on the title or the text). A double-click anywhere, "关闭" and F1 close it; Escape
// does not (a stray key must not take the results off the projector).
class ResultsWindow : public QDialog {
    Q_OBJECT
  public:
    // mainTitle: the draw window's main title as shown. resultsText: the results buffer
    // (code-page bytes, CR LF lines).
    ResultsWindow(ConfigFile& config, Services services, const QString& mainTitle,
                  const QByteArray& resultsText, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls(const QString& mainTitle, const QByteArray& resultsText);
    void buildMenu();
    void applyStoredAlignment();
    void applyStoredAppearance();

    void setAlignment(Qt::Alignment alignment);
    void chooseAlignment(Qt::Alignment alignment, const char* storedValue);
    void chooseFont(QWidget* target, QPalette::ColorRole textRole, const keys::FontKeys& keys);
    void chooseBackground();
    void chooseTitle();
    void print();
    void setBackground(const QColor& colour);
    void scrollOneLine();
    int lineHeight() const;

    ConfigFile& m_config;
    Services m_services;
    QString m_results;
    QLabel* m_title = nullptr;
    QLabel* m_rule = nullptr;
    QTextEdit* m_text = nullptr;
    QTimer* m_scroll = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_alignLeft = nullptr;
    QAction* m_alignCentre = nullptr;
    QAction* m_alignRight = nullptr;
};

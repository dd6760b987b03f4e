#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Which window the program's dialogs and its own secondary windows (the password window, the
// prize settings panel, the import dialog, the please-wait window, the print dialog) open over:
// the operator's console while it is shown, so that nothing but the show reaches the projector;
// otherwise the draw window once it is shown; before that, the active window. This is the one
// place that decides it; the dialog service asks it too.
class WindowOwner : public QObject {
    Q_OBJECT
  public:
    explicit WindowOwner(QObject* parent = nullptr) : QObject(parent) {}

    void setOwner(QWidget* owner) { m_owner = owner; }
    // The console. Setting it, and its showing and hiding, are announced through ownerChanged.
    void setOperatorSurface(QWidget* surface);

    QWidget* owner() const;
    // The console when it is shown, else null: a window that belongs on the draw window as
    // designed moves over the console only then.
    QWidget* shownOperatorSurface() const;

  signals:
    // The console was set, shown or hidden, so owner() may answer differently.
    void ownerChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_operatorSurface;
};

#pragma once

#include "platform/printer.h"

#include <QPointer>
#include <QString>

class QPrinter;
class QWidget;
class WindowOwner;

// Prints through the system print dialog, which opens over the window the program's dialogs
// open over (the operator's console while it is shown). The page is laid out as a QTextDocument on
// the printer itself, so point sizes come out true and a long text breaks cleanly between lines.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    // The program's decision of where dialogs open; it takes the place of dialogParent.
    void useWindowOwner(WindowOwner* windows);

    bool printText(const QString& title, const QString& body, int fontPointSize,
                   int margin) override;

    // The printing step without the dialog, for any configured printer (a PDF file in tests).
    // margin in tenths of a millimetre; an empty family uses the application's font.
    static bool printDocument(QPrinter& printer, const QString& title, const QString& body,
                              int fontPointSize, int margin, const QString& fontFamily = {});

  private:
    QWidget* dialogParent() const;

    QWidget* m_dialogParent;
    QPointer<WindowOwner> m_windows;
};

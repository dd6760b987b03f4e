#pragma once

#include "platform/printer.h"

#include <QString>

class QPrinter;
class QWidget;

// Prints through the system print dialog. The page is laid out as a QTextDocument on the
// printer itself, so point sizes come out true and a long text breaks cleanly between lines.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);

    bool printText(const QString& title, const QString& body, int fontPointSize,
                   int margin) override;

    // The printing step without the dialog, for any configured printer (a PDF file in tests).
    // margin in tenths of a millimetre; an empty family uses the application's font.
    static bool printDocument(QPrinter& printer, const QString& title, const QString& body,
                              int fontPointSize, int margin, const QString& fontFamily = {});

  private:
    QWidget* m_dialogParent;
};

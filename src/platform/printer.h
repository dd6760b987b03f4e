#pragma once

#include <QString>

// A text print job: the system print dialog, then the title line and the body.
// Returns false when the operator cancels the dialog or printing fails.
class Printer {
  public:
    virtual ~Printer() = default;
    virtual bool printText(const QString& title, const QString& body, int fontPointSize,
                           int marginMillimetres) = 0;
};

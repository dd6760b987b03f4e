#pragma once

#include <QString>

// A text print job: the system print dialog, then the title line and the body.
// Returns false when the operator cancels the dialog or printing fails.
class Printer {
  public:
    virtual ~Printer() = default;
    // margin is in tenths of a millimetre (100 = 10 mm), the unit of the classic text print
    // services; it applies to all four sides of the page.
    virtual bool printText(const QString& title, const QString& body, int fontPointSize,
                           int margin) = 0;
};

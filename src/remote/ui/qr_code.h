#pragma once

#include <QImage>
#include <QString>

// A QR code of a text (libqrencode, error correction M), black on white with the four-module
// quiet zone, each module `scale` pixels wide. A null image when the text does not fit.
namespace qr_code {
QImage make(const QString& text, int scale = 4);
} // namespace qr_code

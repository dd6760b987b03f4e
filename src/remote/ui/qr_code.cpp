/*
 * Renders a QR code into an RGB image, painting each dark module as a scale-by-scale black square
 * on a white canvas that has a quiet-zone margin.
 */
#include "remote/ui/qr_code.h"

#include <qrencode.h>

namespace qr_code {

QImage make(const QString& text, int scale) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets libqrencode pick the smallest version that fits; a null result returns a null
    // image with nothing to free.
    QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    constexpr int kQuiet = 4;
    // Example: a 25-module code at scale 3 gives (25 + 2 * 4) * 3 = 99 pixels a side.
    const int modules = code->width + 2 * kQuiet;
    QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only bit 0 of each byte decides dark or light.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine((y + kQuiet) * scale + dy));
                for (int dx = 0; dx < scale; ++dx)
                    line[(x + kQuiet) * scale + dx] = qRgb(0, 0, 0);
            }
        }
    }
    QRcode_free(code);
    return image;
}

} // namespace qr_code

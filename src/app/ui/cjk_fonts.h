#pragma once

// The designed Chinese faces (宋体, 幼圆, 黑体 and the usual system faces) map to installed CJK
// fonts in their Simplified Chinese forms; the application's default face becomes a Simplified
// Chinese sans face too, so no text falls back to Japanese glyph forms. Call after the
// QApplication exists.
namespace cjk_fonts {
void install();
}

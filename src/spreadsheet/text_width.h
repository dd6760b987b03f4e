#pragma once

#include <QString>

// How many columns a text takes in a fixed-width view such as a spreadsheet column: Chinese,
// Japanese and Korean characters and full-width forms take two, every other character one.
int displayWidth(const QString& text);

#pragma once
#include <QImage>
#include <QString>

// Compares a drawing with its committed picture in tests/data. Glyph edges differ a little
// between font engine builds, so a few differing pixels pass; a moved or missing part does not.
// Run the tests with TIKLO_REGENERATE_GOLDEN=1 to write the pictures afresh from the drawing
// code (look at them before committing).
// Returns an empty text when the images match, else what differs.
QString compareWithGolden(const QImage &drawn, const QString &name);

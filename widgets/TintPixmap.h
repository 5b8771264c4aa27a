#pragma once

class QPixmap;

// Recolours a monochrome icon in place: every pixel takes the given red, green
// and blue and keeps its own alpha, so shape and anti-aliasing stay intact. A
// null pixmap is left alone.
void tintPixmap(QPixmap& pixmap, int red, int green, int blue);

#pragma once

#include <QPixmap>
#include <QString>

class QPaintEvent;
class QWidget;

// The picture a frameless effect window draws behind its content, inset by
// the shadow: an SVG file, or a raster picture (any other suffix) scaled to
// the window. One renderer or image per file serves every window and is made
// at the first paint; each window keeps the picture rendered at its size and pixel
// ratio, since every knob step repaints the window and rendering the picture
// costs more than the rest of the step. A file that cannot be read draws
// nothing (and says so once).
class SvgBackground
{
public:
    explicit SvgBackground(const char* path) : mPath(QString::fromLatin1(path)) {}

    void paint(QWidget& window, QPaintEvent* event, int inset);
    // Whether the file gives a picture.
    bool isValid() const;

private:
    QString mPath;
    QPixmap mCache;
};

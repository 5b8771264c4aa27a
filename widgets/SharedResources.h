#pragma once

class QIcon;
class QPainter;
class QPixmap;
class QRect;
class QRegularExpression;
class QString;

// Process-wide stores of what many widgets of the console build from the
// same text: each is made once and handed out as an implicitly shared copy,
// so a window of many strips and rows decodes a picture and compiles a
// validator pattern once instead of once per instance. GUI thread only.

// The icon of a resource or file path (a null icon for an empty path).
QIcon sharedIcon(const QString& path);

// The compiled regular expression of a pattern; copies share the compiled
// code, so validators built from it never compile the pattern again.
QRegularExpression sharedRegExp(const QString& pattern);

// Paints the picture of a resource or file path into a rectangle as
// QIcon(path).paint(painter, rect, Qt::AlignCenter) paints it: centred, shrunk
// to fit keeping its proportions, never enlarged. A raster picture is kept
// only at the sizes it is drawn, not as the decoded file, so a large picture
// drawn small costs its drawn size; a vector picture is drawn by its icon.
void paintSharedPicture(QPainter& painter, const QString& path, const QRect& rect);

// The picture of a resource or file path, decoded now and kept by no cache (a
// pixmap made from a path stays in the pixmap cache for good): for pictures
// read only to make others from them. Null when it cannot be read.
QPixmap decodedPicture(const QString& path);

// The picture of a path as decodedPicture() reads it, kept until the event
// loop next runs: everything one pass makes from a picture (a window's first
// frame draws one dial or icon at several sizes) decodes it once, and the
// decoded file is let go right after.
QPixmap decodedPictureOfPass(const QString& path);

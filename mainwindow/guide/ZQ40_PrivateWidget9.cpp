/*
 * Runs a guided tour over its parent widget. addStep turns texts in two languages, a position, an
 * arrow and highlights into steps. showStep puts the current step into the bubble, and the
 * bubble's Next, Previous and Skip signals move the index or end the tour. Painting dims the host
 * except for holes around the step's highlights, with outlines and optional pictures, from
 * per-step pixmap pieces cached until the step, ratio or size changes. Opaque volume meters and
 * knobs under the host get GuideShade children. Event filters on the window, those widgets and
 * whatever is stacked over them mark the shades stale, and the shades are laid again on the
 * window's next update request.
 */
#include "ZQ40_PrivateWidget9.h"

#include "GuideShade.h"
#include "GuideStepWidget1.h"
#include "GuideStepWidget2.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"
#include "widgets/SharedResources.h"
#include "widgets/dials/LayeredDial.h"
#include "widgets/meters/VolumeMeter.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Light PNG compression: the pictures live only as long as their tour, and
// a tour is built while the user waits.
constexpr int kPictureQuality = 80;

// Products are taken in 64 bits, ties keep the earlier part, and an empty region gives a null
// rectangle. Parts of 10 by 5 and 4 by 20 give the 4 by 20 one.
QRect largestRect(const QRegion& region)
{
    QRect largest;
    for (const QRect& part : region) {
        if (qint64(part.width()) * part.height() > qint64(largest.width()) * largest.height()) {
            largest = part;
        }
    }
    return largest;
}

} // namespace

ZQ40_PrivateWidget9::ZQ40_PrivateWidget9(int style, QWidget* parent) : QWidget(parent)
{
    // Style 0 picks the console look and 1 the Game look. Any other value leaves no bubble, and
    // every later use checks for that.
    if (style == 0) {
        mGuideStepWidget = new GuideStepWidget1(this);
    } else if (style == 1) {
        mGuideStepWidget = new GuideStepWidget2(this);
    }
    resize(1200, 720);
    if (mGuideStepWidget) {
        // The bubble's three controls drive the step changes below.
        connect(mGuideStepWidget, &GuideStepBaseWidget::nextClicked, this, &ZQ40_PrivateWidget9::onGuideNextClicked);
        connect(mGuideStepWidget, &GuideStepBaseWidget::previousClicked, this,
                &ZQ40_PrivateWidget9::onGuidePreviousClicked);
        connect(mGuideStepWidget, &GuideStepBaseWidget::skipClicked, this, &ZQ40_PrivateWidget9::onGuideSkipClicked);
    }
}

ZQ40_PrivateWidget9::~ZQ40_PrivateWidget9() = default;

QString ZQ40_PrivateWidget9::chooseText(const Texts& texts) const
{
    // The bubble's language decides, or English without a bubble. A language that is missing falls
    // back to the first entry the map yields, and an empty map gives an empty string.
    const QString language = mGuideStepWidget ? mGuideStepWidget->language() : QStringLiteral("English");
    const auto found = texts.constFind(language);
    if (found != texts.cend()) {
        return found.value();
    }
    return texts.isEmpty() ? QString() : texts.cbegin().value();
}

void ZQ40_PrivateWidget9::addStep(const Texts& title, const QList<Texts>& texts, QPoint position, int arrowSide,
                                  int arrowY, const QList<GuideHighlight>& highlights, const QColor& borderColor,
                                  const QColor& fillColor, const QColor& accentColor, const QColor& linkColor,
                                  const QColor& linkHoverColor, const QColor& buttonColor,
                                  const QColor& buttonHoverColor)
{
    QStringList paragraphs;
    for (const Texts& text : texts) {
        const QString chosen = chooseText(text);
        // Paragraphs with no text in the chosen language are dropped, so they count neither for
        // the bullets nor for the layout.
        if (!chosen.isEmpty()) {
            paragraphs << chosen;
        }
    }
    GuideStepInfo step;
    step.title = chooseText(title);
    step.texts = paragraphs;
    // With the arrow on the right, the given x is the bubble's right edge, so the bubble's width
    // S(250) is taken off it, with the same rounding and floor of 1 as the bubble. At scale 1.3
    // that is 325 pixels. The scale is read now, so a later scale change leaves steps already
    // added where they are.
    if (arrowSide == 2) {
        const double scale = mGuideStepWidget ? mGuideStepWidget->scaleFactor() : 1.3;
        position.rx() -= std::max(1, int(std::lround(250 * scale)));
    }
    step.position = position;
    step.arrowSide = arrowSide;
    step.arrowY = arrowY;
    step.highlights = highlights;
    step.borderColor = borderColor;
    step.fillColor = fillColor;
    step.accentColor = accentColor;
    step.linkColor = linkColor;
    step.linkHoverColor = linkHoverColor;
    step.buttonColor = buttonColor;
    step.buttonHoverColor = buttonHoverColor;
    mSteps.append(step);
}

void ZQ40_PrivateWidget9::addStep(const Texts& title, const QList<Texts>& texts, QPoint position, int arrowSide,
                                  int arrowY, const QRect& rect, int shape, bool outlined, bool dashed, int radius,
                                  const QString& imagePath, const QRect& imageRect, const QColor& borderColor,
                                  const QColor& fillColor, const QColor& accentColor, const QColor& linkColor,
                                  const QColor& linkHoverColor, const QColor& buttonColor,
                                  const QColor& buttonHoverColor)
{
    // A single highlight with an empty drawPicture callback.
    const GuideHighlight highlight{rect, shape, outlined, dashed, radius, imagePath, imageRect, {}};
    addStep(title, texts, position, arrowSide, arrowY, QList<GuideHighlight>{highlight}, borderColor, fillColor,
            accentColor, linkColor, linkHoverColor, buttonColor, buttonHoverColor);
}

QString ZQ40_PrivateWidget9::picturePath(const QString& fileName)
{
    if (!mPictureFolder) {
        // The folder is made on first use and kept. The Xs in the template become a unique suffix,
        // and QTemporaryDir removes the folder with its pictures when the widget is destroyed.
        mPictureFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zq40_guide-XXXXXX"));
        if (!mPictureFolder->isValid()) {
            qWarning() << "ZQ40_PrivateWidget9::picturePath // no folder for the tour's pictures:"
                       << mPictureFolder->errorString();
        }
    }
    // Without a usable folder the path is empty, which savePicture treats as failure.
    return mPictureFolder->isValid() ? mPictureFolder->filePath(fileName) : QString();
}

QString ZQ40_PrivateWidget9::savePicture(const QString& fileName, const QPixmap& pixmap)
{
    const QString path = picturePath(fileName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded in memory first, in the format the file name's suffix names, at
    // kPictureQuality. With no path or no picture, the encode is skipped.
    bool saved = !path.isEmpty() && !pixmap.isNull() && buffer.open(QIODevice::WriteOnly) &&
                 pixmap.save(&buffer, QFileInfo(fileName).suffix().toLatin1().constData(), kPictureQuality);
    SafeFile::Error error;
    // The bytes go to disk through SafeFile only once encoding worked, and a failed write is
    // logged with its path and error.
    if (saved && !SafeFile::write(path, bytes, &error)) {
        FileLog::failed("ZQ40_PrivateWidget9::savePicture", QStringLiteral("picture not written"), path, error);
        saved = false;
    }
    if (!saved) {
        qWarning() << "ZQ40_PrivateWidget9::savePicture // the tour shows no picture" << fileName;
    }
    // The path comes back whether or not the write succeeded; the warning above records that the
    // tour then shows no picture.
    return path;
}

// --- Steps

void ZQ40_PrivateWidget9::showStep()
{
    // An index out of range leaves everything as it was.
    if (mCurrentIndex < 0 || mCurrentIndex >= mSteps.size()) {
        return;
    }
    if (mGuideStepWidget) {
        // Setting the parent hides a widget in Qt, so the bubble is shown and raised again below
        // once the new step is in.
        mGuideStepWidget->setParent(this);
        mGuideStepWidget->setStep(mSteps.at(mCurrentIndex), mCurrentIndex, int(mSteps.size()));
    }
    mRunning = true;
    // Drops the cached pieces, so the next paint lays them for this step.
    mPiecesStep = -1;
    if (mGuideStepWidget) {
        mGuideStepWidget->show();
        mGuideStepWidget->raise();
    }
    // The window's widgets may move while the tour runs: the shades follow
    // them before the window next paints.
    if (QWidget* top = window(); top != this) {
        // The window's filter catches its UpdateRequest, where stale shades are laid again; a host
        // that is its own window gets no filter.
        top->installEventFilter(this);
    }
    // true forces new shades even when they would match the old ones.
    layShades(true);
    update();
}

void ZQ40_PrivateWidget9::onGuideNextClicked()
{
    if (!mRunning) {
        return;
    }
    // On the last step, Next ends the tour as Skip does and emits sigFinish instead of sigNext.
    if (mCurrentIndex >= mSteps.size() - 1) {
        onGuideSkipClicked();
        return;
    }
    ++mCurrentIndex;
    showStep();
    // sigNext carries the index now shown, and Previous emits it too.
    emit sigNext(mCurrentIndex);
}

void ZQ40_PrivateWidget9::onGuidePreviousClicked()
{
    if (!mRunning || mCurrentIndex <= 0) {
        return;
    }
    --mCurrentIndex;
    showStep();
    emit sigNext(mCurrentIndex);
}

void ZQ40_PrivateWidget9::onGuideSkipClicked()
{
    mRunning = false;
    mCurrentIndex = -1;
    if (mGuideStepWidget) {
        mGuideStepWidget->hide();
    }
    // layShades then runs with mRunning false, so it finds no places, deletes every shade and
    // takes the filters off the watched widgets.
    window()->removeEventFilter(this);
    layShades();
    update();
    hide();
    // The pictures cached for this tour are dropped, since their saved files belong to this tour
    // only.
    mPictures.clear();
    emit sigFinish();
}

// --- Painting

QPainterPath ZQ40_PrivateWidget9::highlightShape(const GuideHighlight& highlight)
{
    QPainterPath shape;
    // An empty rectangle gives no hole, so that highlight stays dimmed.
    if (highlight.rect.isEmpty()) {
        return shape;
    }
    const QRectF area(highlight.rect.left(), highlight.rect.top(), highlight.rect.width(), highlight.rect.height());
    if (highlight.shape == 1) {
        shape.addEllipse(area);
    } else {
        shape.addRoundedRect(area, highlight.radius, highlight.radius, Qt::AbsoluteSize);
    }
    return shape;
}

QPainterPath ZQ40_PrivateWidget9::highlightPath(const GuideStepInfo& step)
{
    QPainterPath shapes;
    for (const GuideHighlight& highlight : step.highlights) {
        // Overlapping highlights merge into one hole with a single outline of their union.
        shapes = shapes.united(highlightShape(highlight));
    }
    return shapes;
}

QPixmap ZQ40_PrivateWidget9::renderSvg(const QString& path, const QSize& size, qreal ratio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    // The pixmap is made in device pixels and tagged with the ratio, while the SVG is rendered
    // over the logical size. A 40 by 20 picture at ratio 2 gives an 80 by 40 pixmap that draws
    // sharp at 40 by 20.
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap ZQ40_PrivateWidget9::picture(const GuideHighlight& highlight)
{
    const qreal ratio = devicePixelRatioF();
    // The key holds the path, the picture's size and the ratio, so the same file at another size
    // or on another screen ratio is loaded again.
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(highlight.imagePath)
                            .arg(highlight.imageRect.width())
                            .arg(highlight.imageRect.height())
                            .arg(ratio);
    const auto cached = mPictures.constFind(key);
    if (cached != mPictures.cend()) {
        return cached.value();
    }
    // The suffix is all of the file name after its first dot: "a.b.png" is no PNG.
    const QString suffix = QFileInfo(highlight.imagePath).completeSuffix();
    QPixmap pixmap;
    // A drawPicture callback wins over the file, whatever its suffix. Suffixes other than svg and
    // png give a null pixmap.
    if (highlight.drawPicture) {
        pixmap = highlight.drawPicture();
    } else if (suffix == QLatin1String("svg")) {
        pixmap = renderSvg(highlight.imagePath, highlight.imageRect.size(), ratio);
    } else if (suffix == QLatin1String("png")) {
        // Kept here only, with the tour: a pixmap loaded from a file stays in
        // the process's pixmap cache under its path, and the pictures this
        // tour saved have paths no later tour uses.
        pixmap = decodedPicture(highlight.imagePath);
    }
    // Null results are cached too, so a picture that fails is not tried again on every paint.
    mPictures.insert(key, pixmap);
    return pixmap;
}

void ZQ40_PrivateWidget9::drawDecorations(QPainter& painter, const GuideStepInfo& step)
{
    QPainterPath around;
    around.addRect(QRectF(rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(GuideShade::dimColor());
    // The whole host is dimmed except the holes; a step with no highlights dims all of it.
    painter.drawPath(around.subtracted(highlightPath(step)));
    for (const GuideHighlight& highlight : step.highlights) {
        if (!highlight.outlined || highlight.rect.isEmpty()) {
            continue;
        }
        QPen pen(step.accentColor, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (highlight.dashed) {
            // With pen width 1, the dash pattern is 4 pixels drawn and 3 skipped.
            pen.setDashPattern({4, 3});
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(highlightShape(highlight));
        // Pictures are drawn only for outlined highlights, matching the room decoratedArea
        // reserves for them.
        if (!highlight.imagePath.isEmpty()) {
            const QPixmap pixmap = picture(highlight);
            if (!pixmap.isNull()) {
                painter.drawPixmap(highlight.imageRect, pixmap);
            }
        }
    }
}

void ZQ40_PrivateWidget9::layPieces(const GuideStepInfo& step)
{
    const qreal ratio = devicePixelRatioF();
    // Pieces are kept while the step index and device pixel ratio stay the same. showStep and
    // resizeEvent set mPiecesStep to -1 to force a new layout.
    if (mPiecesStep == mCurrentIndex && mPiecesRatio == ratio) {
        return;
    }
    mDecorated = decoratedArea(step);
    mPieces.clear();
    for (const QRect& part : mDecorated) {
        // Drawn whole and cut, so a dashed outline keeps its step across
        // the pieces and across the parts the window repaints.
        QPixmap layer(part.size() * ratio);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The translation places the host's whole decoration so that only this part lands on the
        // layer.
        painter.translate(-part.topLeft());
        drawDecorations(painter, step);
        painter.end();
        mPieces.append({part, layer});
    }
    mPiecesStep = mCurrentIndex;
    mPiecesRatio = ratio;
}

QRegion ZQ40_PrivateWidget9::decoratedArea(const GuideStepInfo& step) const
{
    QRegion decorated;
    for (const GuideHighlight& highlight : step.highlights) {
        if (highlight.rect.isEmpty()) {
            continue;
        }
        // One pixel around each hole leaves room for the antialiased outline, which straddles the
        // hole's edge.
        decorated += highlight.rect.adjusted(-1, -1, 1, 1);
        if (highlight.outlined && !highlight.imagePath.isEmpty()) {
            decorated += highlight.imageRect;
        }
    }
    // Clipped to the host, so no piece lies outside it.
    return decorated & rect();
}

void ZQ40_PrivateWidget9::paintStep(QPainter& painter, const QRegion& area)
{
    // Only the area asked for is drawn: the window's widgets keep asking for
    // their own small parts under the host.
    for (const QRect& plain : area - mDecorated) {
        // Outside the pieces the dim is a plain fill, with no pixmap.
        GuideShade::fillDim(painter, plain);
    }
    for (const Piece& piece : mPieces) {
        for (const QRect& part : area& piece.rect) {
            // The source rectangle is in the layer's device pixels. A piece at (100, 50), a part
            // at (110, 60) sized 20 by 10, and ratio 2 read the layer at (20, 20), sized 40 by 20.
            const QPoint from = part.topLeft() - piece.rect.topLeft();
            const qreal ratio = piece.layer.devicePixelRatio();
            painter.drawPixmap(part, piece.layer, QRectF(QPointF(from) * ratio, QSizeF(part.size()) * ratio));
        }
    }
}

void ZQ40_PrivateWidget9::paintOver(QPainter& painter, const QRegion& area)
{
    // Lets another painter draw the current step's dim and decorations into its own area, from the
    // same pieces the host uses.
    if (mRunning && mCurrentIndex >= 0 && mCurrentIndex < mSteps.size()) {
        layPieces(mSteps.at(mCurrentIndex));
        paintStep(painter, area);
    }
}

void ZQ40_PrivateWidget9::paintEvent(QPaintEvent* event)
{
    // Nothing is painted while no step runs.
    if (!mRunning || mCurrentIndex < 0 || mCurrentIndex >= mSteps.size()) {
        return;
    }
    layPieces(mSteps.at(mCurrentIndex));
    QPainter painter(this);
    paintStep(painter, event->region());
}

void ZQ40_PrivateWidget9::resizeEvent(QResizeEvent* event)
{
    // The pieces depend on the host's rectangle, so they are laid again, and the shades follow the
    // new size.
    mPiecesStep = -1;
    layShades();
    QWidget::resizeEvent(event);
}

// --- Shades

QRect ZQ40_PrivateWidget9::shownArea(const QWidget& widget, QPoint* at, const QRect& part) const
{
    const QWidget* root = parentWidget();
    // Only a visible widget that paints opaquely and has no child widgets of its own gets an area;
    // anything else gives an empty rectangle and leaves *at untouched.
    if (!root || !widget.isVisible() || !widget.testAttribute(Qt::WA_OpaquePaintEvent) ||
        widget.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        return {};
    }
    // A null part means the whole widget; a given part is clipped to it.
    QRect area = part.isNull() ? widget.rect() : part & widget.rect();
    QPoint corner;
    // The walk climbs to the host's parent, moving the area into each parent's coordinates and
    // clipping it there. A window or a masked widget on the way gives nothing.
    for (const QWidget* inner = &widget; inner != root; inner = inner->parentWidget()) {
        const QWidget* outer = inner->parentWidget();
        if (!outer || inner->isWindow() || !inner->mask().isEmpty()) {
            return {};
        }
        area.translate(inner->pos());
        corner += inner->pos();
        area &= outer->rect();
        const QObjectList& siblings = outer->children();
        // Siblings after it among its parent's children are stacked above it. The host itself is
        // skipped, since it lies over all of them.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(inner)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (!above || above == this || above->isWindow() || !above->isVisible() ||
                !above->geometry().intersects(area)) {
                continue;
            }
            // A widget over a part of it leaves the largest rectangle of the rest.
            area = largestRect(QRegion(area).subtracted(above->geometry()));
        }
    }
    *at = corner - pos();
    return area.translated(-pos()) & rect();
}

void ZQ40_PrivateWidget9::layShades(bool newStep)
{
    struct Place
    {
        VolumeMeter* meter;
        LayeredDial* dial;
        QRect area;
        QPoint at;
        QWidget* shown() const { return meter ? static_cast<QWidget*>(meter) : dial; }
    };
    QList<Place> places;
    // Shades are laid only while a step runs and the host has a parent; otherwise the list stays
    // empty and every shade is deleted below.
    if (mRunning && mCurrentIndex >= 0 && mCurrentIndex < mSteps.size() && parentWidget()) {
        QRegion kept = decoratedArea(mSteps.at(mCurrentIndex));
        const QRect bubble =
            mGuideStepWidget && mGuideStepWidget->isVisibleTo(this) ? mGuideStepWidget->geometry() : QRect();
        kept += bubble;
        for (VolumeMeter* meter : parentWidget()->findChildren<VolumeMeter*>()) {
            QPoint at;
            const QRect area = shownArea(*meter, &at);
            // A meter touching a hole, a picture or the bubble gets no shade.
            if (!area.isEmpty() && !kept.intersects(area)) {
                places.append({meter, nullptr, area, at});
            }
        }
        // A knob's shade covers its picture, where its ring repaints; it
        // draws the step over it, dim or highlight, and stays clear of the
        // bubble: a shade under it would repaint it.
        for (LayeredDial* dial : parentWidget()->findChildren<LayeredDial*>()) {
            QPoint at;
            const QRect area = largestRect(QRegion(shownArea(*dial, &at, dial->pictureArea())).subtracted(bubble));
            if (!area.isEmpty()) {
                places.append({nullptr, dial, area, at});
            }
        }
    }
    // The same widgets with the same areas and offsets, in the same order, keep the current
    // shades, so watched events that change nothing do not rebuild them. A new step always
    // rebuilds.
    const bool inPlace = !newStep && std::equal(places.cbegin(), places.cend(), mShades.cbegin(), mShades.cend(),
                                                [](const Place& place, const GuideShade* shade) {
                                                    return shade->shown() == place.shown() &&
                                                           shade->geometry() == place.area &&
                                                           shade->meterAt() == place.at;
                                                });
    if (inPlace) {
        return;
    }
    qDeleteAll(mShades);
    mShades.clear();
    for (const Place& place : places) {
        auto* shade = place.meter ? new GuideShade(*place.meter, place.area, place.at, this)
                                  : new GuideShade(*place.dial, place.area, place.at, this);
        // Lowered under the host's other children, so the bubble stays on top of the shades.
        shade->lower();
        shade->show();
        mShades.append(shade);
    }
    // The filters follow the new set of shaded widgets.
    watchShaded();
}

void ZQ40_PrivateWidget9::watchShaded()
{
    // Filters come off the old set first, and QPointer skips widgets already destroyed.
    for (const QPointer<QWidget>& widget : std::as_const(mWatched)) {
        if (widget) {
            widget->removeEventFilter(this);
        }
    }
    mWatched.clear();
    mShadesStale = false;
    const QWidget* root = parentWidget();
    auto watch = [this](QWidget* widget) {
        if (widget && widget != this && !mWatched.contains(widget)) {
            widget->installEventFilter(this);
            mWatched.append(widget);
        }
    };
    for (const GuideShade* shade : std::as_const(mShades)) {
        // Each shaded widget and each of its ancestors below the host's parent are watched, with
        // every sibling stacked after them. A change to any of these can change what shownArea
        // finds.
        for (QWidget* inner = shade->shown(); inner && inner != root; inner = inner->parentWidget()) {
            watch(inner);
            const QObjectList& siblings = inner->parentWidget() ? inner->parentWidget()->children() : QObjectList();
            for (qsizetype i = siblings.indexOf(inner) + 1; i < siblings.size(); ++i) {
                watch(qobject_cast<QWidget*>(siblings.at(i)));
            }
        }
    }
}

bool ZQ40_PrivateWidget9::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::ParentChange:
        // Geometry and stacking changes of watched widgets mark the shades stale; the same events
        // on the window do not.
        mShadesStale = mShadesStale || watched != window();
        break;
    case QEvent::UpdateRequest:
        // The window receives UpdateRequest before it paints, so shades laid here are in place for
        // that paint.
        if (mShadesStale && watched == window()) {
            mShadesStale = false;
            layShades();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

#pragma once

#include "GuideStepInfo.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>

class GuideShade;
class GuideStepBaseWidget;
class QPainter;
class QPainterPath;
class QTemporaryDir;

// The guided-tour host: laid over the whole main window, it dims it with
// rgba(0, 0, 0, 165) except in the current step's highlights, outlines them
// and draws their pictures, and shows one bubble at a time. The bubble's
// Next, Previous and Skip move through the steps; every move is reported
// with sigNext, the end (Finish or Skip) with sigFinish. The host keeps its
// steps after the end; a new tour makes a new host.
//
// The window's meters that stand clear of the step's highlights and bubble
// are each covered by a GuideShade, which shows the meter as the dim shows
// it and takes its repaints; so are the knobs clear of the bubble, dimmed or
// highlighted. What lies under the bubble's opaque panel repaints nothing.
//
// The pictures a tour renders of things that are not on screen live in the
// host's own private temporary folder (picturePath), so they go with the host.
class ZQ40_PrivateWidget9 : public QWidget
{
    Q_OBJECT

public:
    // Per-language texts; the tours give "English" and "Chinese".
    using Texts = QHash<QString, QString>;

    // style 0: the console bubble (GuideStepWidget1), 1: the Game bubble
    // (GuideStepWidget2), any other value: no bubble.
    explicit ZQ40_PrivateWidget9(int style, QWidget* parent = nullptr);
    ~ZQ40_PrivateWidget9() override;

    // Appends a step, its texts chosen for the bubble's language. For
    // arrowSide 2, position.x is the bubble's right edge. The colours
    // default to those of a new GuideStepInfo.
    void addStep(const Texts& title, const QList<Texts>& texts, QPoint position, int arrowSide, int arrowY,
                 const QList<GuideHighlight>& highlights, const QColor& borderColor = GuideStepInfo().borderColor,
                 const QColor& fillColor = GuideStepInfo().fillColor,
                 const QColor& accentColor = GuideStepInfo().accentColor,
                 const QColor& linkColor = GuideStepInfo().linkColor,
                 const QColor& linkHoverColor = GuideStepInfo().linkHoverColor,
                 const QColor& buttonColor = GuideStepInfo().buttonColor,
                 const QColor& buttonHoverColor = GuideStepInfo().buttonHoverColor);
    // The same with one highlight given field by field.
    void addStep(const Texts& title, const QList<Texts>& texts, QPoint position, int arrowSide, int arrowY,
                 const QRect& rect, int shape, bool outlined, bool dashed, int radius, const QString& imagePath,
                 const QRect& imageRect, const QColor& borderColor = GuideStepInfo().borderColor,
                 const QColor& fillColor = GuideStepInfo().fillColor,
                 const QColor& accentColor = GuideStepInfo().accentColor,
                 const QColor& linkColor = GuideStepInfo().linkColor,
                 const QColor& linkHoverColor = GuideStepInfo().linkHoverColor,
                 const QColor& buttonColor = GuideStepInfo().buttonColor,
                 const QColor& buttonHoverColor = GuideStepInfo().buttonHoverColor);

    // Shows the current step; nothing when mCurrentIndex is not a step.
    void showStep();

    // A path for a tour picture in the host's private temporary folder;
    // empty when the folder cannot be made.
    QString picturePath(const QString& fileName);
    // Saves a picture (format from the suffix) under that name in the
    // folder and returns its path; a picture that cannot be saved is logged
    // and its highlight later shows none; empty without a folder.
    QString savePicture(const QString& fileName, const QPixmap& pixmap);

    // A highlight's ellipse or rounded rectangle; empty for an empty rectangle.
    static QPainterPath highlightShape(const GuideHighlight& highlight);
    // The union of a step's highlight shapes.
    static QPainterPath highlightPath(const GuideStepInfo& step);
    // An SVG file rendered at a logical size and device pixel ratio.
    static QPixmap renderSvg(const QString& path, const QSize& size, qreal ratio);

    // Draws the current step's layer over an area of the host, as the host
    // paints it there; a shade draws it over what it shows.
    void paintOver(QPainter& painter, const QRegion& area);

    // The tour sets the index and the running flag to start, and gives the
    // bubble its scale, language and font.
    GuideStepBaseWidget* mGuideStepWidget = nullptr;
    QList<GuideStepInfo> mSteps;
    int mCurrentIndex = -1;
    bool mRunning = false;

signals:
    void sigNext(int curIndex);
    void sigFinish();

public slots:
    void onGuidePreviousClicked();
    void onGuideNextClicked();
    void onGuideSkipClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A part of the step's layer around its highlights, drawn once.
    struct Piece
    {
        QRect rect;
        QPixmap layer;
    };

    QString chooseText(const Texts& texts) const;
    // The step's dim layer, outlines and pictures within the area: plain
    // dim outside the pieces, the pieces' pictures inside them.
    void paintStep(QPainter& painter, const QRegion& area);
    // Draws the pieces of the current step when they are out of date.
    void layPieces(const GuideStepInfo& step);
    // Where the step draws more than the plain dim: its highlights with
    // the pixel their outlines reach beyond them, and their pictures.
    QRegion decoratedArea(const GuideStepInfo& step) const;
    // Covers each meter of the window that shows whole in the plain dim
    // of the current step, and each knob where it shows beside the bubble,
    // with a shade; the shades in place stay, except for a new step. A shade
    // shows the step it was laid for, and a repaint of the host leaves its
    // opaque children alone: a step takes the shades of the one before away,
    // so that nothing of that step stays on screen.
    void layShades(bool newStep = false);
    // Watches what decides where the shaded meters show: the meters, the
    // widgets they lie in and the widgets laid over those. A move, resize,
    // show, hide or restacking of any of them has the shades checked before
    // the window next paints; other paints check nothing.
    void watchShaded();
    // The widget's largest rectangle that shows in the host, clipped by
    // the widgets it lies in and clear of those laid over it (the host
    // aside), and its top-left; empty when it is hidden or not opaque.
    // With a part (in the widget's coordinates), only that part counts.
    QRect shownArea(const QWidget& widget, QPoint* at, const QRect& part = QRect()) const;
    // The dim layer with the holes, the outlines and the pictures, as a
    // whole paint of the step draws them.
    void drawDecorations(QPainter& painter, const GuideStepInfo& step);
    // The picture of a highlight, loaded (or drawn) once per path and size
    // and kept until the tour ends.
    QPixmap picture(const GuideHighlight& highlight);

    std::unique_ptr<QTemporaryDir> mPictureFolder;
    QHash<QString, QPixmap> mPictures;
    // The pieces of the step mPiecesStep at the ratio mPiecesRatio; their
    // union is mDecorated.
    QList<Piece> mPieces;
    QRegion mDecorated;
    int mPiecesStep = -1;
    qreal mPiecesRatio = 0;
    QList<GuideShade*> mShades;
    QList<QPointer<QWidget>> mWatched;
    bool mShadesStale = false;
};

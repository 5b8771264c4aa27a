#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QRandomGenerator>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

// The J57 unit as a picture whose indicator lights run: every 50 ms a run of
// consecutive lights is painted red over the picture, from where the last
// run ended (folded into the first 26 lights) to a light chosen at random.
// The light positions come from the dot layout that the picture itself is
// drawn from. The picture is rendered once per size; a paint copies it and
// lights the run, which the paint consumes, so a second paint shows none.
class J57_PrivateWidget6 : public QWidget
{
    Q_OBJECT

public:
    explicit J57_PrivateWidget6(QWidget* parent = nullptr);

    // Restarts the random ends of the runs from the seed.
    void seedRandom(quint32 seed);
    // The next tick: the start of the run folds back into the first lights
    // and its end is drawn at random.
    void tick();

    // The run the next paint lights: dots runStart() up to runEnd(), exclusive.
    int runStart() const { return mIndex; }
    int runEnd() const { return mEnd; }
    // Where dot i is drawn at the current size (the first resize sets the
    // size); an empty rectangle for a dot that does not exist.
    QRectF dotRect(int index) const;
    int dotCount() const { return int(mDots.size()); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QRectF> parseDotLayout() const;
    QList<QRectF> scaleDots(const QList<QRectF>& dots) const;
    void renderPicture();

    QSizeF mDesignSize;
    QList<QRectF> mDots;
    QList<QRectF> mScaledDots;
    // The picture at the widget's size (and the screen's pixel ratio).
    QPixmap mPixmap;
    int mIndex = 0;
    int mEnd = 0;
    QByteArray mLayoutJson;
    QRandomGenerator mRandom;
};

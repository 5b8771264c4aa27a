#pragma once

#include "widgets/meters/VolumeMeter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class LayeredDial;
class QPainter;
class ZQ40_PrivateWidget9;

// A meter or knob under the tour host as the host shows it: an opaque child
// of the host over the widget's visible part that draws the widget (with its
// paintArea) and the host's step over it (the dim, or for a knob also a
// highlight), and takes the widget's repaints while it lives. Each of the
// widget's many small repaints then touches this one widget, where under the
// see-through host it would repaint the window through every widget above
// it. Input goes on to the host, as it does over the rest of the dim.
class GuideShade : public QWidget
{
    Q_OBJECT

public:
    // area: the widget's visible part in the host; meterAt, dialAt: the
    // widget's top-left there.
    GuideShade(VolumeMeter& meter, const QRect& area, QPoint meterAt, ZQ40_PrivateWidget9* host);
    GuideShade(LayeredDial& dial, const QRect& area, QPoint dialAt, ZQ40_PrivateWidget9* host);
    ~GuideShade() override;

    // The widget shown; null once it is gone.
    QWidget* shown() const { return mShown; }
    // The shown meter; null for a knob.
    VolumeMeter* meter() const { return qobject_cast<VolumeMeter*>(mShown); }
    // The widget's top-left in the host.
    QPoint meterAt() const { return mMeterAt + pos(); }

    // The tour's dim outside the highlights, and that colour filled over an area.
    static QColor dimColor();
    static void fillDim(QPainter& painter, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Target = std::function<void(const QRect&)>;
    // retarget hands the widget's repaints to a target (or back, with none);
    // paint draws an area of the widget.
    GuideShade(QWidget& shown, std::function<void(const Target&)> retarget,
               std::function<void(QPainter&, const QRegion&)> paint, const QRect& area, QPoint shownAt,
               ZQ40_PrivateWidget9* host);

    ZQ40_PrivateWidget9* mHost;
    QPointer<QWidget> mShown;
    std::function<void(const Target&)> mRetarget;
    std::function<void(QPainter&, const QRegion&)> mPaint;
    // The widget's top-left in the shade.
    QPoint mMeterAt;
};

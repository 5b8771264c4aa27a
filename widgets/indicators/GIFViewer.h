#pragma once

#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QGridLayout;
class QLabel;

// The busy spinner of the main window: one still image turning clockwise by
// 10 degrees every 20 ms in a label that fills the widget. Only mode 0
// turns; any other mode stays idle whatever is called. Only the first image
// of the list is used. A started spinner turns only while it is shown: hidden,
// it wakes nothing and draws nothing, and it goes on when shown again.
class GIFViewer : public QWidget
{
    Q_OBJECT

public:
    explicit GIFViewer(QWidget* parent = nullptr, int mode = 0, const QStringList& images = {});
    ~GIFViewer() override;

    // Shown from the next tick.
    void setImages(const QStringList& images);
    // Mode 0 only: runs (or restarts) the turn; the angle goes on from where
    // it stopped.
    void start();
    void stop();

    // Started and not stopped, shown or not.
    bool isRunning() const { return mRunning; }
    // Its timer runs: started and shown.
    bool isTurning() const { return mTimer.isActive(); }
    int angle() const { return mAngle; }
    QLabel* label() const { return mLabelMovie; }

public slots:
    void in_mTimer_timeout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The first image fitted into the target size at the ratio; kept while
    // image, size and ratio stay the same. Null when there is no image or it
    // cannot be loaded.
    const QPixmap& scaledImage(const QSize& target, qreal ratio);

    QGridLayout* mGridLayout = nullptr;
    QLabel* mLabelMovie = nullptr;
    int mMode;
    QStringList mImages;
    QTimer mTimer;
    bool mRunning = false;
    int mAngle = 0;
    QPixmap mScaled;
    QString mScaledPath;
    QSize mScaledTarget;
    qreal mScaledRatio = 0;
};

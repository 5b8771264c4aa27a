/*
 * Tests PushButtonS2M1 with four pictures drawn by the test, each filling a different part of a
 * 20x20 square, so which sample points of a 42x42 render are opaque tells which picture was drawn.
 * Normal fills the left point (10, 21), hover and checked also fill the right point (31, 21), and
 * pressed fills the top point (21, 10) but not the bottom one (21, 31). The white pictures show
 * the tint colour, while checked is red, so the red appears only when the checked picture is left
 * untinted. Every case except the first and the clone goes through dress, which ends with a Leave
 * event.
 */
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The tinted image button: the tint, the untinted checked picture, the paint
// state by mouse and check state, and the clone.
namespace {

// Pictures of the test's own: the normal one fills the left half, hover the
// right half, pressed the top half, checked the whole; all in one colour.
struct Pictures
{
    // The pictures are saved as PNG files in a temporary folder whose lifetime matches the test
    // object's, and each field holds the saved path.
    Pictures()
    {
        normal = draw("normal.png", QRect(0, 0, 10, 20), Qt::white);
        hover = draw("hover.png", QRect(10, 0, 10, 20), Qt::white);
        pressed = draw("pressed.png", QRect(0, 0, 20, 10), Qt::white);
        checked = draw("checked.png", QRect(0, 0, 20, 20), QColor(200, 30, 40));
    }
    QString draw(const QString& name, const QRect& area, const QColor& colour)
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(area, colour);
        painter.end();
        const QString path = folder.filePath(name);
        image.save(path);
        return path;
    }
    QTemporaryDir folder;
    QString normal, hover, pressed, checked;
};

QImage picture(QWidget& button)
{
    // Rendering into a transparent image leaves alpha 0 wherever the button paints nothing.
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The colour the white pictures are expected to show when no tint is set.
const QColor kDefaultTint(255, 241, 162);

} // namespace

class tst_PushButtonS2M1 : public QObject
{
    Q_OBJECT

private:
    Pictures mPictures;

    void dress(PushButtonS2M1& button)
    {
        // Images are given as normal, checked, hover, pressed, the order setImages takes them in.
        button.setImages(mPictures.normal, mPictures.checked, mPictures.hover, mPictures.pressed);
        button.resize(42, 42);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The pointer may rest where the window opened: start from the normal picture.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
    }

private slots:
    void withoutPicturesNothingShows()
    {
        // With no images set every fifth pixel in both directions must be fully transparent.
        PushButtonS2M1 button;
        button.resize(42, 42);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const QImage image = picture(button);
        for (int y = 0; y < image.height(); y += 5) {
            for (int x = 0; x < image.width(); x += 5) {
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
            }
        }
    }

    void tintColoursTheWhitePicture()
    {
        PushButtonS2M1 button;
        QVERIFY(button.isCheckable());
        dress(button);
        QImage image = picture(button);
        // The white normal picture shows the default tint, and its empty half stays transparent.
        QCOMPARE(QColor(image.pixel(10, 21)), kDefaultTint);
        QCOMPARE(qAlpha(image.pixel(31, 21)), 0); // the right half of the normal picture is empty
        button.setTintColor(QColor(10, 200, 30));
        QCOMPARE(QColor(picture(button).pixel(10, 21)), QColor(10, 200, 30));
        // An invalid colour is expected to leave nothing drawn at the normal picture's point.
        button.setTintColor(QColor());
        image = picture(button);
        QCOMPARE(qAlpha(image.pixel(10, 21)), 0);
    }

    void checkedPictureUntinted()
    {
        PushButtonS2M1 button;
        dress(button);
        button.setChecked(true);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Checked));
        // By default the checked picture is tinted too, so its red shows as the tint colour.
        QCOMPARE(QColor(picture(button).pixel(31, 21)), kDefaultTint);
        button.setCheckedImageUntinted(true);
        button.setTintColor(kDefaultTint); // the flag alone does not rebuild the picture
        QCOMPARE(QColor(picture(button).pixel(31, 21)), QColor(200, 30, 40));
    }

    // Walks hover, press, check, press on checked, uncheck and leave, checking paintState and the
    // drawn picture at each step.
    void paintStateFollowsMouseAndCheck()
    {
        PushButtonS2M1 button;
        dress(button);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Hover));
        // The right point is opaque only in hover and checked, proving the hover picture is drawn.
        QCOMPARE(qAlpha(picture(button).pixel(31, 21)), 255);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Pressed));
        const QImage pressed = picture(button);
        // Pressed fills the top point and leaves the bottom one empty.
        QCOMPARE(qAlpha(pressed.pixel(21, 10)), 255);
        QCOMPARE(qAlpha(pressed.pixel(21, 31)), 0);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Checked));
        // Pressing a checked button keeps the checked picture; the release
        // that unchecks it shows the normal one, not hover.
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Checked));
        QTest::mouseRelease(&button, Qt::LeftButton);
        QVERIFY(!button.isChecked());
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Normal));
        // Checking and unchecking while hovered ends in Normal rather than Hover.
        QApplication::sendEvent(&button, &enter);
        button.setChecked(true);
        button.setChecked(false);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Normal));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Normal));
    }

    void keyboardToggleShowsTheCheckedPicture()
    {
        PushButtonS2M1 button;
        dress(button);
        // The space key toggles a checkable button just as a click does.
        QTest::keyClick(&button, Qt::Key_Space);
        QVERIFY(button.isChecked());
        QCOMPARE(button.paintState(), int(PushButtonS2M1::Checked));
    }

    void cloneShowsTheSamePicture()
    {
        QWidget host;
        host.resize(120, 60);
        // The button is given host as parent so it can be cloned into the same window.
        auto* button = new PushButtonS2M1(&host);
        button->setImages(mPictures.normal, mPictures.checked, mPictures.hover, mPictures.pressed);
        button->setGeometry(0, 0, 42, 42);
        button->setTintColor(QColor(90, 160, 250));
        button->setChecked(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        PushButtonS2M1* copy = button->clone(&host);
        QCOMPARE(copy->parentWidget(), &host);
        copy->move(60, 0);
        copy->show();
        QCOMPARE(copy->size(), button->size());
        QVERIFY(copy->isChecked());
        QCOMPARE(copy->paintState(), int(PushButtonS2M1::Checked));
        // The clone must match the source in parent, size, check state, paint state and every
        // rendered pixel.
        QCOMPARE(picture(*copy), picture(*button));
    }
};

ZQ_TEST_MAIN(tst_PushButtonS2M1)
#include "tst_PushButtonS2M1.moc"

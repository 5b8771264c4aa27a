// The YW3's side tab: a frameless 20 x 68 window whose picture follows the
// state set from outside, and which reports a left press at once.
#include "panels/YW3_SideFloatingButton.h"
#include "resources/artwork/J57YW3ArtTable.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

// Each slot builds its own button, so the expanded state set in one slot never carries into
// another.
class tst_YW3SideFloatingButton : public QObject
{
    Q_OBJECT

    static QImage picture(const char* path)
    {
        QImage image(QString::fromLatin1(path));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private slots:
    void itIsAFramelessTab()
    {
        YW3_SideFloatingButton button;
        // The flags are compared as a single value, so adding or removing any window flag fails
        // this check.
        QCOMPARE(int(button.windowFlags()), 0x803);
        QVERIFY(button.isWindow());
        QCOMPARE(button.size(), QSize(20, 68));
        // Equal minimum and maximum sizes keep the 20 x 68 tab from being resized.
        QCOMPARE(button.minimumSize(), button.maximumSize());
        QVERIFY(button.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(button.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!button.isExpanded());
    }

    void onlyALeftPressReports()
    {
        YW3_SideFloatingButton button;
        button.show();
        QSignalSpy spy(&button, &YW3_SideFloatingButton::clicked);
        // Right and middle presses produce no report at all.
        QTest::mousePress(&button, Qt::RightButton);
        QTest::mousePress(&button, Qt::MiddleButton);
        QCOMPARE(spy.size(), 0);
        // On the press, not on the release.
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // A press reports but does not toggle the state; only setExpanded changes it.
        QVERIFY(!button.isExpanded());
    }

    // The painted tab is the picture of its state.
    void thePictureFollowsTheState()
    {
        // Both pictures are converted to the format the rendering below uses, so each image
        // comparison is pixel for pixel.
        const QImage exportPicture = picture(J57YW3ArtTable::kSideButtonExport);
        const QImage closePicture = picture(J57YW3ArtTable::kSideButtonClose);
        QCOMPARE(exportPicture.size(), QSize(20, 68));
        QCOMPARE(closePicture.size(), QSize(20, 68));
        QVERIFY(exportPicture != closePicture);

        YW3_SideFloatingButton button;
        const auto painted = [&button] {
            // Rendering into a transparent image of the button's size captures what it paints
            // without showing it on screen.
            QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        QCOMPARE(painted(), exportPicture);
        button.setExpanded(true);
        QVERIFY(button.isExpanded());
        QCOMPARE(painted(), closePicture);
        // Setting the state it already has leaves the picture unchanged.
        button.setExpanded(true);
        QCOMPARE(painted(), closePicture);
        button.setExpanded(false);
        QCOMPARE(painted(), exportPicture);
    }
};

ZQ_TEST_MAIN(tst_YW3SideFloatingButton)
#include "tst_YW3SideFloatingButton.moc"

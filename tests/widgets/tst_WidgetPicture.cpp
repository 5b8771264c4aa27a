#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"

#include "widgets/SharedResources.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// A widget shows its picture as a style sheet's image would: same place,
// same scale, at sizes above, below and across the picture's proportions,
// so the groups and selectors that moved off their sheets look as before.
// Where the width limits the scale the sheet resamples the picture its own
// way: there the drawn part covers the same pixels.
class tst_WidgetPicture : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QWidget> make(bool frame, const QSize& size)
    {
        std::unique_ptr<QWidget> widget;
        if (frame) {
            auto* shape = new QFrame;
            shape->setFrameShape(QFrame::NoFrame);
            widget.reset(shape);
        } else {
            widget = std::make_unique<QWidget>();
        }
        widget->setObjectName(QStringLiteral("shown"));
        widget->resize(size);
        return widget;
    }

    // The pixels where a picture differs from the empty widget.
    static QRect inkBox(const QImage& image, const QImage& empty)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != empty.pixel(x, y)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }

private slots:
    void drawsAsTheSheetImage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("exact");
        const QString group = QStringLiteral(":/Image/PushButtonGroup/PBG19_3.png"); // 240 x 280
        const QString icon = QStringLiteral(":/Icon/BtnCheckOn.png");                // 64 x 64
        QTest::newRow("frame, the picture's size") << group << true << QSize(240, 280) << true;
        QTest::newRow("frame, smaller") << group << true << QSize(60, 70) << true;
        QTest::newRow("frame, wider than the picture") << group << true << QSize(200, 90) << true;
        QTest::newRow("frame, taller than the picture") << group << true << QSize(50, 160) << false;
        QTest::newRow("widget, larger: not scaled up") << icon << false << QSize(150, 100) << true;
        QTest::newRow("widget, odd size") << icon << false << QSize(33, 17) << true;
    }

    void drawsAsTheSheetImage()
    {
        QFETCH(QString, url);
        QFETCH(bool, frame);
        QFETCH(QSize, size);
        QFETCH(bool, exact);
        const std::unique_ptr<QWidget> sheet = make(frame, size);
        sheet->setStyleSheet(QStringLiteral("#shown { image: url(%1); }").arg(url));
        const std::unique_ptr<QWidget> shared = make(frame, size);
        WidgetPicture::show(*shared, url);
        QCOMPARE(WidgetPicture::url(*shared), url);
        const QImage expected = sheet->grab().toImage();
        const QImage drawn = shared->grab().toImage();
        const QImage empty = make(frame, size)->grab().toImage();
        QVERIFY(drawn != empty);
        if (exact) {
            QCOMPARE(drawn, expected);
        } else {
            QCOMPARE(inkBox(drawn, empty), inkBox(expected, empty));
        }
    }

    // A button's pictures land where its sheet's images did: over the sheet's
    // background and border, inside the border the state gives (pressed here), the checked
    // picture while checked.
    void buttonDrawsAsItsSheetImages_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("sharedLook");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("checkedUrl");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QSize>("size");
        const QString plain = QStringLiteral("QPushButton { border: none; background: transparent; }");
        const QString framed = QStringLiteral("QPushButton { background-color: rgb(40, 40, 40); border: none; }"
                                              "QPushButton:pressed { border: 3px solid rgb(200, 0, 0); }"
                                              "QPushButton:checked { background-color: rgb(0, 90, 0); }");
        const QString off = QStringLiteral(":/Icon/autoStartUnchecked.svg");
        const QString on = QStringLiteral(":/Icon/autoStart.svg");
        const QString png = QStringLiteral(":/Icon/BtnCheckOn.png");
        QTest::newRow("svg, unchecked") << plain << plain << off << on << false << false << QSize(36, 20);
        QTest::newRow("svg, checked") << plain << plain << off << on << true << false << QSize(36, 20);
        QTest::newRow("one picture, checked") << plain << plain << png << QString() << true << false << QSize(24, 24);
        QTest::newRow("png over a background, odd size")
            << framed << framed << png << QString() << false << false << QSize(33, 17);
        QTest::newRow("pressed border shrinks the picture")
            << framed << framed << png << QString() << false << true << QSize(30, 30);
        const QString clear = QStringLiteral("QPushButton{background:transparent;}");
        QTest::newRow("clear background, no border") << clear << clear << off << on << false << false << QSize(40, 22);
        // A sheet of images alone draws them over the plain button.
        QTest::newRow("images alone") << QString() << QString() << off << on << true << false << QSize(40, 22);
        QTest::newRow("checked background and picture")
            << framed << framed << off << on << true << false << QSize(40, 22);
    }

    void buttonDrawsAsItsSheetImages()
    {
        QFETCH(QString, look);
        QFETCH(QString, sharedLook);
        QFETCH(QString, url);
        QFETCH(QString, checkedUrl);
        QFETCH(bool, checked);
        QFETCH(bool, pressed);
        QFETCH(QSize, size);
        const auto make = [&](const QString& sheet) {
            auto button = std::make_unique<QPushButton>();
            button->setCheckable(true);
            button->setChecked(checked);
            button->setDown(pressed);
            button->setStyleSheet(sheet);
            button->resize(size);
            return button;
        };
        QString images = QStringLiteral("QPushButton { image: url(%1); }").arg(url);
        if (!checkedUrl.isEmpty()) {
            images += QStringLiteral("QPushButton:checked { image: url(%1); }").arg(checkedUrl);
        }
        const auto sheet = make(look + images);
        const auto shared = make(sharedLook);
        WidgetPicture::showOnButton(*shared, url, checkedUrl);
        QCOMPARE(WidgetPicture::url(*shared), url);
        // A button that paints no background of its own grabs opaque.
        const auto grab = [](QWidget& widget) {
            return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const QImage drawn = grab(*shared);
        QVERIFY(drawn != grab(*make(sharedLook)));
        QCOMPARE(drawn, grab(*sheet));
    }

    // A raster picture is drawn from a copy made once per drawn size, with
    // the pixels its icon draws from the whole decoded picture, at each pixel
    // ratio the console is shown at.
    void rasterPictureDrawsAsItsIcon_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qreal>("ratio");
        const QString group = QStringLiteral(":/Image/PushButtonGroup/PBG19_3.png"); // 240 x 280
        const QString icon = QStringLiteral(":/Icon/BtnCheckOn.png");                // 64 x 64
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::newRow("large picture, smaller" + at) << group << QRect(0, 0, 60, 70) << ratio;
            QTest::newRow("large picture, wide, moved" + at) << group << QRect(7, 3, 201, 91) << ratio;
            QTest::newRow("large picture, tall, odd" + at) << group << QRect(1, 1, 51, 163) << ratio;
            QTest::newRow("large picture, its size" + at) << group << QRect(0, 0, 240, 280) << ratio;
            QTest::newRow("small picture, larger" + at) << icon << QRect(2, 5, 150, 100) << ratio;
            QTest::newRow("small picture, odd" + at) << icon << QRect(3, 3, 33, 17) << ratio;
        }
    }

    void rasterPictureDrawsAsItsIcon()
    {
        QFETCH(QString, url);
        QFETCH(QRect, rect);
        QFETCH(qreal, ratio);
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image((QSizeF(rect.right() + 4, rect.bottom() + 4) * ratio).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(20, 60, 90));
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage expected = paint([&](QPainter& p) { QIcon(url).paint(&p, rect, Qt::AlignCenter); });
        QVERIFY(expected != paint([](QPainter&) {}));
        // The first drawing makes the copy, the second draws the kept one.
        for (int time = 0; time < 2; ++time) {
            QCOMPARE(paint([&](QPainter& p) { paintSharedPicture(p, url, rect); }), expected);
        }
    }

    // An empty url takes the picture away; a widget never given one has none.
    void emptyUrlShowsNone()
    {
        const QString url = QStringLiteral(":/Icon/BtnCheckOn.png");
        const std::unique_ptr<QWidget> plain = make(false, QSize(40, 40));
        const std::unique_ptr<QWidget> widget = make(false, QSize(40, 40));
        WidgetPicture::show(*widget, QString());
        QVERIFY(WidgetPicture::url(*widget).isEmpty());
        WidgetPicture::show(*widget, url);
        WidgetPicture::show(*widget, url);
        QCOMPARE(widget->findChildren<WidgetPicture*>().size(), 1);
        QVERIFY(widget->grab().toImage() != plain->grab().toImage());
        WidgetPicture::show(*widget, QString());
        QVERIFY(WidgetPicture::url(*widget).isEmpty());
        QCOMPARE(widget->grab().toImage(), plain->grab().toImage());
    }
};

ZQ_TEST_MAIN(tst_WidgetPicture)
#include "tst_WidgetPicture.moc"

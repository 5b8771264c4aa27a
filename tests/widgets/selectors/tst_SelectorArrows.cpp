#include "support/TestMain.h"
#include "widgets/selectors/ComboBoxLook.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"

#include <QComboBox>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

// The selectors paint their drop-down arrows from the shared picture instead
// of naming it in their sheets. Each is rendered beside a reference that
// draws the arrow with the sheet image rule the selectors used to carry: the
// pictures must be the same, pixel for pixel, at every height (the list
// selectors closed, hovered and editing), at device pixel ratios 1 and 1.5.
class tst_SelectorArrows : public QObject
{
    Q_OBJECT

private:
    // A list selector with the closed or editing look that paints the shared arrow.
    class PaintedArrow : public QComboBox
    {
    public:
        using QComboBox::QComboBox;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            QComboBox::paintEvent(event);
            ComboBoxLook::paintArrow(*this);
        }
    };

    static QImage render(QWidget& widget, qreal ratio)
    {
        QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(40, 40, 40));
        widget.render(&image);
        return image;
    }

    // The old sheet's rule of a selector of that height.
    static QString sheetArrow(int height)
    {
        return QString("QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.svg);   width: %1px;   height: %1px;"
                       "   padding-right: %2px;}")
            .arg(height / 2)
            .arg(height / 3);
    }

    static void setUp(QComboBox& box, const QSize& size, bool editable, bool hovered)
    {
        box.addItems({"48 kHz", "96 kHz"});
        box.resize(size);
        box.setEditable(editable);
        box.setAttribute(Qt::WA_UnderMouse, hovered);
    }

private slots:
    void listSelectorArrows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<qreal>("ratio");
        for (const QSize size : {QSize(90, 19), QSize(120, 24), QSize(140, 31), QSize(200, 48)}) {
            for (const qreal ratio : {1.0, 1.5}) {
                const QString name = QString("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(ratio);
                QTest::newRow(qPrintable(name + " closed")) << size << false << false << ratio;
                QTest::newRow(qPrintable(name + " hovered")) << size << false << true << ratio;
                QTest::newRow(qPrintable(name + " editing")) << size << true << false << ratio;
            }
        }
    }

    void listSelectorArrows()
    {
        QFETCH(QSize, size);
        QFETCH(bool, editable);
        QFETCH(bool, hovered);
        QFETCH(qreal, ratio);
        const int h = size.height();
        const QString sheet = editable ? ComboBoxLook::editingStyle() : ComboBoxLook::closedStyle(h);
        QVERIFY(!sheet.contains("url("));

        PaintedArrow painted;
        painted.setStyleSheet(sheet);
        setUp(painted, size, editable, hovered);
        QComboBox reference;
        reference.setStyleSheet(sheet + sheetArrow(h));
        setUp(reference, size, editable, hovered);

        const QImage shown = render(painted, ratio);
        QCOMPARE(shown, render(reference, ratio));
        // The arrow is there: the box differs from one drawn without it.
        QComboBox bare;
        bare.setStyleSheet(sheet);
        setUp(bare, size, editable, hovered);
        QVERIFY(shown != render(bare, ratio));
    }

    void dropDownButtonArrows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        // 0.3 of the heights: whole, below a half and above it.
        for (const QSize size : {QSize(100, 30), QSize(90, 27), QSize(110, 33), QSize(72, 22), QSize(60, 40)}) {
            for (const qreal ratio : {1.0, 1.5}) {
                QTest::newRow(qPrintable(QString("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(ratio)))
                    << size << ratio;
            }
        }
    }

    void dropDownButtonArrows()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const auto selector = [&size](ToolButtonS1M1& button) {
            button.addMenu("Input").addMenuAction("Input", "Mic 1");
            button.setCurrentAction("Mic 1");
            button.resize(size);
        };
        ToolButtonS1M1 painted;
        selector(painted);
        // Rendering sends the resize the hidden selector lays itself out on.
        const QImage shown = render(painted, ratio);
        QVERIFY(!painted.toolButton()->styleSheet().contains("url("));

        // The same selector without its painting, its sheet naming the picture.
        ToolButtonS1M1 reference;
        selector(reference);
        render(reference, ratio);
        QToolButton& tool = *reference.toolButton();
        tool.removeEventFilter(&reference);
        const QImage bare = render(reference, ratio);
        QString sheet = tool.styleSheet();
        sheet.replace("image: none;", "image: url(:/Icon/ArrowDown.svg);");
        tool.setStyleSheet(sheet);
        QCOMPARE(shown, render(reference, ratio));
        QVERIFY(shown != bare);
    }
};

ZQ_TEST_MAIN(tst_SelectorArrows)
#include "tst_SelectorArrows.moc"

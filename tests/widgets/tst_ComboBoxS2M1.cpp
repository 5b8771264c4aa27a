/*
 * Exercises ComboBoxS2M1, a selector with a top menu of actions and named submenus, and the
 * MenuTransparent menus it opens. Entries are added by name with duplicates dropped; a triggered
 * action reports itself through actionChanged, while the setCurrent setters change the shown text
 * silently. The theme colour paints the chosen icon and arrow and styles every menu alike.
 * Submenus keep to the screen, and each menu paints a frosted background from a screen snapshot,
 * which MenuOverBackdrop replaces with one known colour so blended pixels can be predicted.
 */
#include "support/TestMain.h"
#include "widgets/selectors/ComboBoxS2M1.h"
#include "widgets/selectors/MenuTransparent.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// A menu whose snapshot of the screen is a backdrop of one colour (none for
// an invalid colour), with the sizes of the snapshots it asked for.
class MenuOverBackdrop : public MenuTransparent
{
public:
    explicit MenuOverBackdrop(const QColor& backdrop) : mBackdrop(backdrop) {}

    // Sizes of the snapshot rectangles requested, one entry per call; mutable because grabScreen
    // is const.
    mutable QList<QSize> grabs;

protected:
    // Records each request, then returns a null pixmap for an invalid colour, the no-snapshot
    // case, or a pixmap of the requested size filled with the backdrop colour.
    QPixmap grabScreen(const QRect& area) const override
    {
        grabs << area.size();
        if (!mBackdrop.isValid()) {
            return QPixmap();
        }
        QPixmap backdrop(area.size());
        backdrop.fill(mBackdrop);
        return backdrop;
    }

private:
    QColor mBackdrop;
};

} // namespace

// The painted selector and its translucent menus.
class tst_ComboBoxS2M1 : public QObject
{
    Q_OBJECT

private:
    // Texts of a menu's actions in order, including those whose text is empty.
    static QStringList texts(const QMenu* menu)
    {
        QStringList result;
        for (QAction* action : menu->actions()) {
            result.append(action->text());
        }
        return result;
    }

    static QAction* find(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

private slots:
    void entriesAreAddedOnce()
    {
        ComboBoxS2M1 box;
        // The empty action and the second Mic are dropped.
        box.addAction("Mic").addAction("").addAction("Mic").addAction("Line");
        // A menu named Mic is dropped as well, since an entry of that name exists, but the empty
        // menu name is kept, unlike the empty action.
        box.addMenu("Mic").addMenu("Phone").addMenu("");
        // The repeated Left is added once; Line is an action, not a submenu, and Nowhere is no
        // entry at all, so both Ghosts are dropped.
        box.addMenuAction("Phone", "Left", "").addMenuAction("Phone", "Left", "").addMenuAction("Line", "Ghost", "");
        box.addMenuAction("Nowhere", "Ghost", "");
        QCOMPARE(texts(box.menu()), (QStringList{"Mic", "Line", "Phone", ""}));
        QCOMPARE(texts(find(box.menu(), "Phone")->menu()), QStringList{"Left"});
        QCOMPARE(box.subMenus().size(), 2);
    }

    void choosingReportsAndSettingDoesNot()
    {
        ComboBoxS2M1 box;
        box.resize(120, 30);
        box.addAction("Mic").addMenu("Phone").addMenu("Other");
        box.addMenuAction("Phone", "Left", "").addMenuAction("Other", "Left", "").addMenuAction("Other", "Mic", "");
        QSignalSpy spy(&box, &ComboBoxS2M1::actionChanged);

        QAction* left = find(find(box.menu(), "Phone")->menu(), "Left");
        // Triggering an action stands for the user's choice and is the only step here that emits
        // actionChanged.
        left->trigger();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("Left"));
        QCOMPARE(box.currentText(), QString("Left"));

        box.setCurrentAction("Mic"); // a top-level match ends the walk
        QCOMPARE(box.currentText(), QString("Mic"));
        box.setCurrentDisplay("", QPixmap());
        box.setCurrentAction("Left"); // the later submenu's match wins
        QCOMPARE(box.currentText(), QString("Left"));
        box.setCurrentMenuAction("Other", "Mic");
        QCOMPARE(box.currentText(), QString("Mic"));
        box.setCurrentMenuAction("Mic", "Left"); // "Mic" has no submenu
        QCOMPARE(box.currentText(), QString("Mic"));
        QCOMPARE(spy.size(), 1);
    }

    void iconChoiceIsPaintedInTheThemeColour()
    {
        ComboBoxS2M1 box;
        box.resize(120, 30);
        box.addMenu("Output").addMenuAction("Output", "Speaker", ":/Icon/Dustbin.svg");
        box.setThemeColor(QColor(0, 200, 100));
        box.setCurrentMenuAction("Output", "Speaker");
        QSignalSpy rects(&box, &ComboBoxS2M1::rectChanged);
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Without the window background the image stays transparent wherever the selector paints
        // nothing.
        box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(!rects.isEmpty());
        const QRectF content = rects.last().at(0).toRectF();
        // The content is 30 pixels of icon, a 4-pixel gap and a 10-pixel arrow.
        QCOMPARE(content, QRectF(45, 0, 30 + 4 + 10, 30));

        int themed = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 45; x < 75; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel, QColor(0, 200, 100));
                    ++themed;
                }
            }
        }
        QVERIFY(themed > 20);
        // The arrow: 4 px right of the icon, centred vertically.
        QCOMPARE(image.pixelColor(84, 15), QColor(0, 200, 100));
        QCOMPARE(image.pixelColor(77, 15).alpha(), 0);
    }

    void themeStylesEveryMenu()
    {
        ComboBoxS2M1 box;
        box.addAction("A").addMenu("B");
        QVERIFY(box.menu()->styleSheet().isEmpty());
        const QColor colour(200, 100, 50);
        box.setThemeColor(colour);
        const QColor darker = colour.darker(150);
        const QString selection =
            QString("rgba(%1, %2, %3, 255)").arg(darker.red()).arg(darker.green()).arg(darker.blue());
        // The top menu and the first submenu get the same text colour, selection colour and frame
        // colour.
        for (MenuTransparent* menu : {box.menu(), box.subMenus().first()}) {
            QVERIFY(menu->styleSheet().contains("color: rgba(200, 100, 50, 255)"));
            QVERIFY(menu->styleSheet().contains("background: " + selection));
            QCOMPARE(menu->mFrameColor, colour);
        }
    }

    void clickWhileOpenDoesNotReopen()
    {
        ComboBoxS2M1 box;
        box.resize(120, 30);
        box.addAction("A").addAction("B");
        box.show();
        QSignalSpy shown(box.menu(), &QMenu::aboutToShow);
        // The zero-delay timer runs its checks while the menu opened by the click below is
        // showing.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(box.menu()->isVisible());
            // The menu opens at the selector's bottom-left corner, 29 being the last row of its
            // 30-pixel height, and is at least as wide as the selector.
            QCOMPARE(box.menu()->pos(), box.mapToGlobal(QPoint(0, 29)));
            QCOMPARE(box.menu()->minimumWidth(), 120);
            // The second click lands while the menu is open and must not open it again, so
            // aboutToShow fires once in all.
            QTest::mouseClick(&box, Qt::LeftButton);
            box.menu()->close();
        });
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(shown.size(), 1);
    }

    void subMenuStaysOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ComboBoxS2M1 box;
        box.resize(120, 30);
        box.addMenu("Sub").addMenuAction("Sub", "One", "").addMenuAction("Sub", "Two", "");
        MenuTransparent* sub = box.subMenus().first();
        sub->adjustSize();
        box.menu()->resize(100, 60);

        // Room on the right: beside the menu, at the height the menu system chose.
        box.menu()->move(screen.left() + 10, screen.top() + 10);
        sub->move(0, screen.top() + 20);
        sub->show();
        // left + 10 plus the menu's 100-pixel width gives left + 110.
        QCOMPARE(sub->pos(), QPoint(screen.left() + 110, screen.top() + 20));
        // Placed by the selector, it still gets its own frosted background.
        QCOMPARE(sub->background().deviceIndependentSize().toSize(), sub->size());
        sub->hide();

        // Too close to the right and bottom edges: to the left, lifted above the menu.
        const QPoint menuPos(screen.right() - 120, screen.bottom() - 70);
        box.menu()->move(menuPos);
        sub->move(0, screen.bottom() - 20);
        sub->show();
        // The menu's right edge is 20 pixels short of the screen's, too little for the submenu
        // beside it, so it sits left of the menu, its bottom 30 above the menu's top.
        QCOMPARE(sub->pos(), QPoint(menuPos.x() - sub->width(), menuPos.y() - sub->height() - 30));
        sub->hide();

        // No room above either: aligned to the screen bottom.
        box.menu()->move(screen.right() - 120, screen.top() + 5);
        box.resize(120, screen.height());
        sub->move(0, screen.bottom() - 5);
        sub->show();
        QCOMPARE(sub->y(), screen.bottom() - sub->height());
        sub->hide();
    }

    // The frosted background over a backdrop of one colour: the tint over
    // the blurred backdrop (opaque tint where there is no snapshot), and the
    // frame's corner brackets, each arm 0.06 of the width long, on a faint
    // frame.
    void menuBackgroundIsTintedWithCornerAccents_data()
    {
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<QColor>("centre");
        // The tint (28, 28, 28) at alpha 180 over the backdrop.
        QTest::newRow("white") << QColor(Qt::white) << QColor(95, 95, 95);
        QTest::newRow("blue") << QColor(Qt::blue) << QColor(20, 20, 95);
        QTest::newRow("black") << QColor(Qt::black) << QColor(20, 20, 20);
        QTest::newRow("no snapshot") << QColor() << QColor(28, 28, 28);
    }

    void menuBackgroundIsTintedWithCornerAccents()
    {
        QFETCH(QColor, backdrop);
        QFETCH(QColor, centre);
        MenuOverBackdrop menu(backdrop);
        menu.addAction("One");
        menu.addAction("Two");
        menu.mFrameColor = QColor(255, 0, 0);
        menu.resize(200, 80);
        menu.show();
        // Showing the menu takes exactly one snapshot, the size of the background pixmap in device
        // pixels.
        QCOMPARE(menu.grabs, QList<QSize>{menu.background().size()});
        const QImage background = menu.background().toImage();
        QVERIFY(!background.isNull());
        // The background may be at a device pixel ratio above 1, so menu coordinates are scaled by
        // it before sampling.
        const qreal dpr = menu.background().devicePixelRatio();
        const int w = menu.width();
        const int h = menu.height();
        // The device pixel at a point of the menu, the right and bottom edges on the last one.
        const auto at = [&](qreal x, qreal y) {
            return background.pixelColor(qMin(int(x * dpr), background.width() - 1),
                                         qMin(int(y * dpr), background.height() - 1));
        };
        const QColor middle = at(w / 2, h / 2);
        const auto near = [](int a, int b) { return qAbs(a - b) <= 2; };
        QVERIFY2(middle.alpha() == 255 && near(middle.red(), centre.red()) && near(middle.green(), centre.green()) &&
                     near(middle.blue(), centre.blue()),
                 qPrintable(middle.name(QColor::HexArgb) + " not " + centre.name()));
        // Along each edge from each corner: red on the bracket's arm, the faint
        // frame beyond it.
        const qreal arm = 0.06 * w;
        const struct
        {
            QPointF corner;
            QPointF along;
        } edges[] = {{{0, 0}, {1, 0}},
                     {{0, 0}, {0, 1}},
                     {{qreal(w), 0}, {-1, 0}},
                     {{qreal(w), 0}, {0, 1}},
                     {{0, qreal(h)}, {1, 0}},
                     {{0, qreal(h)}, {0, -1}},
                     {{qreal(w), qreal(h)}, {-1, 0}},
                     {{qreal(w), qreal(h)}, {0, -1}}};
        for (const auto& edge : edges) {
            const QPointF onArm = edge.corner + edge.along * (arm / 2);
            const QPointF beyond = edge.corner + edge.along * (arm * 2);
            const QColor accent = at(onArm.x(), onArm.y());
            const QColor frame = at(beyond.x(), beyond.y());
            const QString where = QStringLiteral("(%1, %2) %3, (%4, %5) %6")
                                      .arg(onArm.x())
                                      .arg(onArm.y())
                                      .arg(accent.name(QColor::HexArgb))
                                      .arg(beyond.x())
                                      .arg(beyond.y())
                                      .arg(frame.name(QColor::HexArgb));
            // The accent must be strongly red, its red above the other channels by more than 80,
            // while the faint frame must stay within 30.
            QVERIFY2(accent.red() > qMax(accent.green(), accent.blue()) + 80, qPrintable(where));
            QVERIFY2(frame.red() < qMax(frame.green(), frame.blue()) + 30, qPrintable(where));
        }
    }
};

ZQ_TEST_MAIN(tst_ComboBoxS2M1)
#include "tst_ComboBoxS2M1.moc"

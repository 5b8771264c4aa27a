// The console's three settings windows keep the size of the scale in effect,
// whatever the tab and the sections open, at scale 1 and 1.5 and in both
// languages: each tree sizes its rows from its own height, rows that do not
// fit scroll with the tree's styled scroll bar, every row can be scrolled
// into view, and the tab captions keep their size.
#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "settings/CustomTreeWidget.h"
#include "support/ClippedTexts.h"
#include "support/RowsOutOfReach.h"
#include "support/TestMain.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

namespace {

// Runs the layouts a click or an opened section posted, so what follows
// measures the window as it is laid out now.
void layOut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The sections of a tree that have rows to open, shown ones only.
QList<QTreeWidgetItem*> sections(const QTreeWidget& tree)
{
    QList<QTreeWidgetItem*> found;
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        QTreeWidgetItem* section = tree.topLevelItem(top);
        if (!section->isHidden() && section->childCount() > 0) {
            found << section;
        }
    }
    return found;
}

// Rows sized from the tree's own height H, f = H / 244: top-level rows
// int(36 f), child rows int(26 f).
void checkRowsFollowHeight(const CustomTreeWidget& tree, const QString& where)
{
    const double f = tree.height() / 244.0;
    for (QTreeWidgetItemIterator it(const_cast<CustomTreeWidget*>(&tree)); *it; ++it) {
        const int expected = (*it)->parent() ? int(26 * f) : int(36 * f);
        QVERIFY2((*it)->sizeHint(0).height() == expected, qPrintable(QStringLiteral("%1: %2 is %3 high, not %4")
                                                                         .arg(where, (*it)->text(0))
                                                                         .arg((*it)->sizeHint(0).height())
                                                                         .arg(expected)));
    }
}

} // namespace

class tst_ConsoleSettingsFit : public QObject
{
    Q_OBJECT

private slots:
    void windowsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("language");
        for (const char* scale : {"1", "1.5"}) {
            for (const char* language : {"English", "Chinese"}) {
                QTest::addRow("x%s %s", scale, language) << scale << language;
            }
        }
    }

    void windowsKeepTheirSize()
    {
        QFETCH(QString, scale);
        QFETCH(QString, language);
        AppSettingsSubject::writeSetting("ScaleFactor", scale);
        MainWindow_ZQ40 console;
        AppSettingsSubject::instance().modifyLanguage(language);
        AppSettingsSubject::instance().modifyScaleFactor(scale);
        console.ensureProfSettings();
        console.ensureGameSettings();
        console.ensureHiFiPage();
        console.ensureHiFiSettings();
        // Each window's design size with its shadow on every side: 450 x 290
        // with a shadow of 20 for the Prof and HiFi windows, 442 x 290
        // without a shadow for the Game window.
        struct Window
        {
            QWidget* window;
            const char* name;
            QSize design;
        };
        const Window windows[] = {{console.mProfSettingsWindow.get(), "Prof", QSize(490, 330)},
                                  {console.mGameSettingsWindow.get(), "Game", QSize(442, 290)},
                                  {console.mHiFiSettingsWindow.get(), "HiFi", QSize(490, 330)}};
        bool scrolled = false;
        for (const auto& [window, name, design] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            layOut();
            // The size of the scale in effect: the design size times the factor, truncated.
            const double factor = scale.toDouble();
            const QSize scaled(int(design.width() * factor), int(design.height() * factor));
            QCOMPARE(window->size(), scaled);
            const auto* stack = window->findChild<QStackedWidget*>();
            const auto* bar = window->findChild<CustomTabBar*>();
            const QList<QPushButton*> tabs = bar->findChildren<QPushButton*>();
            const int captionSize = tabs.first()->font().pixelSize();
            for (int tab = 0; tab < tabs.size(); ++tab) {
                tabs[tab]->click();
                layOut();
                auto* tree = dynamic_cast<CustomTreeWidget*>(stack->currentWidget());
                QVERIFY(tree);
                const QString where = QStringLiteral("%1 tab %2").arg(QLatin1String(name)).arg(tab);
                QVERIFY2(window->size() == scaled, qPrintable(where));
                checkRowsFollowHeight(*tree, where);
                QTRY_VERIFY2(rowsOutOfReach(*tree).isEmpty(),
                             qPrintable(where + ": " + rowsOutOfReach(*tree).join(", ")));
                // Each section opened alone, then all of them: the window stays, the rows scroll.
                const QList<QTreeWidgetItem*> opened = sections(*tree);
                QList<QList<QTreeWidgetItem*>> rounds;
                for (QTreeWidgetItem* section : opened) {
                    rounds << QList<QTreeWidgetItem*>{section};
                }
                if (opened.size() > 1) {
                    rounds << opened;
                }
                for (const QList<QTreeWidgetItem*>& round : rounds) {
                    for (QTreeWidgetItem* section : round) {
                        section->setExpanded(true);
                    }
                    layOut();
                    const QString open = where + QStringLiteral(" with ") +
                                         (round.size() > 1 ? QStringLiteral("all sections") : round.first()->text(0)) +
                                         QStringLiteral(" open");
                    QVERIFY2(window->size() == scaled, qPrintable(open));
                    checkRowsFollowHeight(*tree, open);
                    QTRY_VERIFY2(rowsOutOfReach(*tree).isEmpty(),
                                 qPrintable(open + ": " + rowsOutOfReach(*tree).join(", ")));
                    QScrollBar* scroll = tree->verticalScrollBar();
                    if (scroll->maximum() > 0) {
                        // The scroll bar the tree styles: r26 / 2 wide.
                        scrolled = true;
                        QVERIFY2(scroll->isVisible(), qPrintable(open));
                        QCOMPARE(scroll->width(), int(26 * tree->height() / 244.0) / 2);
                    }
                    for (QTreeWidgetItem* section : round) {
                        section->setExpanded(false);
                    }
                    layOut();
                }
                // The captions keep their size and show whole.
                for (const QPushButton* caption : tabs) {
                    QCOMPARE(caption->font().pixelSize(), captionSize);
                }
                QVERIFY2(clippedTexts(*bar).isEmpty(), qPrintable(where + ": " + clippedTexts(*bar).join(", ")));
            }
            QVERIFY2(window->size() == scaled, name);
            window->hide();
        }
        // The Prof device tree's open sections hold more rows than its page.
        QVERIFY(scrolled);
    }
};

ZQ_TEST_MAIN(tst_ConsoleSettingsFit)
#include "tst_ConsoleSettingsFit.moc"

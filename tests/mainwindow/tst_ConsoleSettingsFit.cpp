// The console's three settings windows are tall enough for their rows: every
// row of every tab shows whole, with nothing to scroll to, at scale 1 and
// 1.5 and in both languages; opening a section makes the window taller, its
// rows keeping their sizes, and closing it gives the height back.
#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "settings/CustomTreeWidget.h"
#include "support/TestMain.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

// The rows the tree shows, each with whether it lies whole in the view.
QStringList rowsNotShown(const QTreeWidget& tree)
{
    QStringList rows;
    const QRect view = tree.viewport()->rect();
    std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
        if (item->isHidden()) {
            return;
        }
        if (!view.contains(tree.visualItemRect(item))) {
            rows << item->text(0);
        }
        if (item->isExpanded()) {
            for (int child = 0; child < item->childCount(); ++child) {
                visit(item->child(child));
            }
        }
    };
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        visit(tree.topLevelItem(top));
    }
    if (tree.verticalScrollBar()->maximum() > 0) {
        rows << QStringLiteral("(scrolls)");
    }
    return rows;
}

// The pixels a page may leave unused before its window gives them back.
constexpr int kUnusedPixels = 4;

// Whether the window has fitted itself to its current page: the page needs no
// more than the stack's height and leaves no more than a few pixels unused,
// unless the window is at its smallest (it leaves more) or as tall as its
// screen (the page scrolls).
bool fitsPage(const QWidget& window, const QStackedWidget& stack)
{
    const int unused = stack.height() - stack.currentWidget()->sizeHint().height();
    if (unused < 0) {
        return window.height() == window.screen()->availableGeometry().height();
    }
    return unused <= kUnusedPixels || window.height() == window.minimumHeight();
}

// The window's height and what its page leaves unused, for a failure.
QString fitting(const QWidget& window, const QStackedWidget& stack)
{
    return QStringLiteral("window %1 high, %2 pixels unused")
        .arg(window.height())
        .arg(stack.height() - stack.currentWidget()->sizeHint().height());
}

} // namespace

class tst_ConsoleSettingsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyRowShows_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("language");
        for (const char* scale : {"1", "1.5"}) {
            for (const char* language : {"English", "Chinese"}) {
                QTest::addRow("x%s %s", scale, language) << scale << language;
            }
        }
    }

    void everyRowShows()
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
        const QList<QPair<QWidget*, const char*>> windows = {{console.mProfSettingsWindow.get(), "Prof"},
                                                             {console.mGameSettingsWindow.get(), "Game"},
                                                             {console.mHiFiSettingsWindow.get(), "HiFi"}};
        for (const auto& [window, name] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const int scaledHeight = window->minimumHeight();
            const auto* stack = window->findChild<QStackedWidget*>();
            const QList<QPushButton*> tabs = window->findChild<CustomTabBar*>()->findChildren<QPushButton*>();
            for (int tab = 0; tab < tabs.size(); ++tab) {
                tabs[tab]->click();
                auto* tree = dynamic_cast<CustomTreeWidget*>(stack->currentWidget());
                QVERIFY(tree);
                const QString where = QStringLiteral("%1 tab %2").arg(QLatin1String(name)).arg(tab);
                QTRY_VERIFY2(fitsPage(*window, *stack), qPrintable(where + ": " + fitting(*window, *stack)));
                QTRY_VERIFY2(rowsNotShown(*tree).isEmpty(), qPrintable(where + ": " + rowsNotShown(*tree).join(", ")));
                const int topRow = tree->topLevelItem(0)->sizeHint(0).height();
                // Each section opened alone: the window grows for it, and shrinks back when it closes.
                for (int top = 0; top < tree->topLevelItemCount(); ++top) {
                    QTreeWidgetItem* section = tree->topLevelItem(top);
                    if (section->isHidden() || section->childCount() == 0) {
                        continue;
                    }
                    section->setExpanded(true);
                    const QString opened =
                        where + QStringLiteral(" with ") + section->text(0) + QStringLiteral(" open");
                    // A window as tall as its screen leaves the rest of the rows to scroll to.
                    const int screen = window->screen()->availableGeometry().height();
                    QTRY_VERIFY2(fitsPage(*window, *stack), qPrintable(opened + ": " + fitting(*window, *stack)));
                    QTRY_VERIFY2(rowsNotShown(*tree).isEmpty() || window->height() == screen,
                                 qPrintable(opened + ": " + rowsNotShown(*tree).join(", ")));
                    // The window grew for the rows; the rows did not grow with it.
                    QCOMPARE(tree->topLevelItem(0)->sizeHint(0).height(), topRow);
                    section->setExpanded(false);
                    // Closed, the section gives its height back.
                    QTRY_VERIFY2(fitsPage(*window, *stack),
                                 qPrintable(opened + QStringLiteral(" and closed: ") + fitting(*window, *stack)));
                }
            }
            tabs.first()->click();
            QTRY_VERIFY2(fitsPage(*window, *stack), qPrintable(QLatin1String(name) + ": " + fitting(*window, *stack)));
            QVERIFY2(window->height() - scaledHeight < int(80 * scale.toDouble()), name);
            window->hide();
        }
    }
};

ZQ_TEST_MAIN(tst_ConsoleSettingsFit)
#include "tst_ConsoleSettingsFit.moc"

#pragma once

// What the settings-tree tests do to a tree as its user would, and what they
// read back from it.

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/CustomTreeWidget.h"
#include "settings/OutRangeMenu.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace SettingsTreeProbe {

using Triple = QList<QVariant>;

// The tree's spacing as a person sees it: its rows and scroll bar start and
// end `edge` pixels further inside than the frame at its sides, and each
// row's controls end `inset` pixels before they would without spacing.
inline void checkSpacing(CustomTreeWidget& tree, int edge, int inset)
{
    const QRect viewport = tree.viewport()->geometry();
    const int frame = viewport.left();
    QCOMPARE(viewport.top(), frame + edge);
    QCOMPARE(tree.height() - 1 - viewport.bottom(), frame + edge);
    // Taking the frame widths again keeps the tree's own size policy.
    QCOMPARE(tree.sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    const QScrollBar* bar = tree.verticalScrollBar();
    if (bar->isVisible()) {
        const QRect span(bar->mapTo(&tree, QPoint(0, 0)), bar->size());
        QCOMPARE(span.top(), viewport.top());
        QCOMPARE(span.bottom(), viewport.bottom());
    }
    const auto rightGaps = [&tree, &viewport] {
        QList<int> gaps;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            if (const QWidget* row = tree.itemWidget(*it, 0); row && row->isVisible()) {
                gaps << viewport.width() - 1 - row->geometry().right();
            }
        }
        return gaps;
    };
    const QList<int> gaps = rightGaps();
    QVERIFY(!gaps.isEmpty());
    tree.setSpacing(edge, 0);
    tree.doItemsLayout();
    const QList<int> unspaced = rightGaps();
    tree.setSpacing(edge, inset);
    tree.doItemsLayout();
    QCOMPARE(unspaced.size(), gaps.size());
    for (int i = 0; i < gaps.size(); ++i) {
        QCOMPARE(gaps.at(i), unspaced.at(i) + inset);
    }
}

inline Triple triple(const QString& attribute, const QString& value)
{
    return {QStringLiteral("SettingsDevice"), attribute, value};
}

// Sets the tree up as the main window does: named, given the application
// font, shown at the size of its settings window, and registered with the
// application settings subject.
template <typename Tree> void setUp(Tree& tree, const QSize& size = QSize(440, 244))
{
    tree.setName(QStringLiteral("SettingsDevice"));
    tree.setFont(GlobalFont::font());
    tree.resize(size);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    AppSettingsSubject::instance().addObserver(&tree);
    AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
}

template <typename Tree> void tearDown(Tree& tree)
{
    AppSettingsSubject::instance().removeObserver(&tree);
}

template <typename Control = ComboBoxS1M3> Control* control(const QObject& tree, const char* name)
{
    return tree.findChild<Control*>(QString::fromLatin1(name));
}

inline OutRangeMenu* rangeMenu(const QObject& tree)
{
    return tree.findChild<OutRangeMenu*>(QStringLiteral("OutRange"));
}

// The user opens the row's section and scrolls the tree until the row of
// the control shows (a page that is no tree shows all its rows).
inline void reveal(QWidget* control)
{
    QVERIFY(control);
    QWidget* container = control->parentWidget();
    QTreeWidget* tree = nullptr;
    for (QWidget* up = container; up && !tree; up = up->parentWidget()) {
        tree = qobject_cast<QTreeWidget*>(up);
    }
    if (!tree) {
        return;
    }
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (tree->itemWidget(*it, 0) == container) {
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) {
                up->setExpanded(true);
            }
            QApplication::processEvents();
            tree->scrollToItem(*it, QAbstractItemView::PositionAtCenter);
            break;
        }
    }
    const auto shows = [tree, control] {
        const QRect box(control->mapTo(tree->viewport(), QPoint(0, 0)), control->size());
        return control->isVisible() && tree->viewport()->rect().contains(box);
    };
    QTRY_VERIFY2(shows(), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                         .arg(control->objectName())
                                         .arg(control->mapTo(tree->viewport(), QPoint(0, 0)).x())
                                         .arg(control->mapTo(tree->viewport(), QPoint(0, 0)).y())
                                         .arg(control->width())
                                         .arg(control->height())
                                         .arg(tree->viewport()->width())
                                         .arg(tree->viewport()->height())));
}

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    reveal(control);
    QTest::mouseClick(control, button);
}

// The user opens the list and clicks the entry.
inline void pick(QComboBox* combo, int index)
{
    reveal(combo);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!view->window()->isVisible());
}

inline void pick(QComboBox* combo, const QString& text)
{
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    pick(combo, index);
}

// The menu shows where the button opens it, without a nested event loop.
inline void openWithoutLoop(OutRangeMenu* menu, QPushButton* button)
{
    QVERIFY(menu && button);
    menu->setOpener([](QMenu& shown, const QPoint& at) { shown.popup(at); });
    click(button);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

// A left click on the entry of the open menu.
inline void clickEntry(QMenu* menu, int entry)
{
    const QPoint at = menu->actionGeometry(menu->actions().at(entry)).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
}

inline QList<int> checkedEntries(const QMenu* menu)
{
    QList<int> checked;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->isChecked()) {
            checked << i;
        }
    }
    return checked;
}

inline QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}

// Every text the tree shows or offers: captions, entries, menu entries,
// button and label texts.
inline QStringList allTexts(const QTreeWidget& tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        texts << (*it)->text(0);
    }
    for (const QComboBox* combo : tree.findChildren<QComboBox*>()) {
        texts << entries(combo) << combo->currentText();
    }
    for (const QMenu* menu : tree.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
    }
    for (const QPushButton* button : tree.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : tree.findChildren<QLabel*>()) {
        texts << label->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The colour of the opaque pixels of the icon's image for the state.
inline QSet<QRgb> iconColours(const QIcon& icon, QIcon::State state)
{
    const QImage image =
        icon.pixmap(QSize(72, 36), QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
            }
        }
    }
    return colours;
}

} // namespace SettingsTreeProbe

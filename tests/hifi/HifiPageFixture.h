#pragma once

// A HiFi page for the tests: painted in software, shown offscreen at the
// console's size, with every attribute it sends recorded in order.
#include "hifi/HIFI_Widget.h"
#include "hifi/HifiMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <memory>

struct Sent
{
    QString attribute;
    QString value;
    bool operator==(const Sent& other) const { return attribute == other.attribute && value == other.value; }
};

inline QDebug operator<<(QDebug debug, const Sent& sent)
{
    return debug << sent.attribute << sent.value;
}

class HifiPageFixture
{
public:
    explicit HifiPageFixture(const QSize& size = QSize(1400, 800))
    {
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        page = std::make_unique<HIFI_Widget>();
        QObject::connect(page.get(), &HIFI_Widget::attributeChanged, page.get(),
                         [this](const QString& objectName, const QString& attribute, const QString& value) {
                             objectNames << objectName;
                             sent.append({attribute, value});
                         });
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    template <typename T = QWidget> T* child(const char* name) const
    {
        return page->findChild<T*>(QString::fromLatin1(name));
    }

    // Clicks the centre of a widget of the page.
    static void click(QWidget* widget, const QPoint& at = QPoint(-1, -1))
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.x() < 0 ? widget->rect().center() : at);
    }

    std::unique_ptr<HIFI_Widget> page;
    QList<Sent> sent;
    QStringList objectNames;
};

// Message boxes of the page answered at once; the boxes that would have
// shown are kept as (icon, title, text, format).
struct AnsweredBoxes
{
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        Qt::TextFormat format;
        QString styleSheet;
    };

    AnsweredBoxes()
    {
        HifiMessageBox::setRunner([this](QMessageBox& box) {
            boxes.append({box.icon(), box.windowTitle(), box.text(), box.textFormat(), box.styleSheet()});
            if (whileOpen) {
                whileOpen(box);
                boxes.last().styleSheet = box.styleSheet();
            }
            return int(QMessageBox::Ok);
        });
    }
    ~AnsweredBoxes() { HifiMessageBox::setRunner({}); }

    QList<Box> boxes;
    std::function<void(QMessageBox&)> whileOpen;
};

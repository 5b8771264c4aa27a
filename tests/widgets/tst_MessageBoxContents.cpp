#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "widgets/MessageBoxS3M1.h"
#include "widgets/MessageBoxWidget1.h"
#include "widgets/MessageBoxWidget2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using Triple = QList<QVariant>;

// Asks like the callers do: a modal host around the content, a handler that
// maps the content's triples to done() codes, and a timer that acts as the
// user once the host runs.
int ask(MessageBoxContent* content, const std::function<int(const QString&, const QString&)>& codeFor,
        const std::function<void()>& user, int closeResult = 1)
{
    MessageBoxS3M1 host(content);
    host.setModal(true);
    host.setCloseResult(closeResult);
    host.setMovable(false);
    host.setResizable(false);
    host.setGeometry(100, 100, 424, 320);
    QObject::connect(content, &MessageBoxContent::attributeChanged, &host,
                     [&](const QString&, const QString& attribute, const QString& value) {
                         const int code = codeFor(attribute, value);
                         if (code >= 0)
                             host.done(code);
                     });
    QTimer::singleShot(0, &host, user);
    return host.exec();
}

template <typename T> T* find(QWidget* content, const char* name)
{
    T* widget = content->findChild<T*>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

void click(QWidget* content, const char* name)
{
    QTest::mouseClick(find<QPushButton>(content, name), Qt::LeftButton);
}

// The mapping of the workspace selectors (close 1, Cancel 2, Ok 3, Override 2, Continue 3).
int selectorCode(const QString& attribute, const QString&)
{
    static const QHash<QString, int> codes{{"Cancel", 2}, {"Ok", 3}, {"Override", 2}, {"Continue", 3}};
    return codes.value(attribute, -1);
}

// Texts that do not fit their widget, as "name: text" lines.
QStringList clippedTexts(QWidget* root)
{
    QStringList clipped;
    auto check = [&](QWidget* widget, const QString& text, int room) {
        if (!text.isEmpty() && widget->isVisible() && widget->fontMetrics().horizontalAdvance(text) > room)
            clipped << widget->objectName() + ": " + text;
    };
    for (QLabel* label : root->findChildren<QLabel*>())
        check(label, label->text(), label->contentsRect().width());
    for (QPushButton* button : root->findChildren<QPushButton*>())
        check(button, button->text(), button->width() - 4);
    for (QCheckBox* box : root->findChildren<QCheckBox*>())
        if (box->isVisible() && box->sizeHint().width() > box->width())
            clipped << box->objectName() + ": " + box->text();
    return clipped;
}

// Shows the content in a host of the size the callers give it (53 % by 40 %
// of a 800-pixel main window), checks that no text is clipped and, when
// ZQ_SHOTS_DIR is set, saves the picture there.
void render(MessageBoxContent* content, const QString& shot)
{
    MessageBoxS3M1 host(content);
    host.setFont(GlobalFont::font());
    host.setGeometry(100, 100, int(800 * 0.53), int(800 * 0.4));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    const QStringList clipped = clippedTexts(&host);
    const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(host.grab().save(dir + "/" + shot + ".png"));
    QVERIFY2(clipped.isEmpty(), qPrintable(shot + ": " + clipped.join(" | ")));
}

} // namespace

// Message box contents: the triples each content emits, the codes the host
// returns through the callers' mappings, the two languages and the fitting of
// their texts.
class tst_MessageBoxContents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(GlobalFont::load(ResourceBundle::applicationFonts())); }

    void deleteConfirmationAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("code");
        QTest::newRow("cancel") << "PushButton1"
                                << "Cancel" << 2;
        QTest::newRow("ok") << "PushButton2"
                            << "Ok" << 3;
        QTest::newRow("close button") << ""
                                      << "" << 1;
    }
    void deleteConfirmationAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QString, attribute);
        QFETCH(int, code);
        auto* content = new MessageBoxWidget1;
        content->setFont(GlobalFont::font()).setLanguage("English").setItemName("\" Live set \"");
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        const int result = ask(content, selectorCode, [&] {
            if (button.isEmpty())
                QTest::mouseClick(content->window()->findChildren<QPushButton*>().at(1), Qt::LeftButton);
            else
                click(content, qPrintable(button));
        });
        QCOMPARE(result, code);
        if (!attribute.isEmpty())
            QCOMPARE(spy.value(0), (Triple{QString(), attribute, QString("1")}));
        else
            QCOMPARE(spy.count(), 0);
    }

    void deleteConfirmationLanguagesAndTitles()
    {
        MessageBoxWidget1 content;
        auto* title = find<QLabel>(&content, "Label2");
        QCOMPARE(title->text(), QString("Delete workspace"));
        content.setLanguage("Chinese");
        QCOMPARE(title->text(), QString("删除工作区"));
        QCOMPARE(find<QLabel>(&content, "Label4")->text(), QString("删除后将无法恢复"));
        QCOMPARE(find<QPushButton>(&content, "PushButton2")->text(), QString("确定"));
        content.setTitles("删除模板", "Delete Template");
        QCOMPARE(title->text(), QString("删除工作区"));
        content.setLanguage("German");
        QCOMPARE(title->text(), QString("删除工作区"));
        content.setLanguage("English");
        QCOMPARE(title->text(), QString("Delete Template"));
        QCOMPARE(find<QPushButton>(&content, "PushButton1")->text(), QString("Cancel"));
    }

    void deleteConfirmationElidesLongNames()
    {
        auto* content = new MessageBoxWidget1;
        content->setFont(GlobalFont::font());
        const QString name = "\" " + QString("A very long workspace name ").repeated(4) + "\"";
        content->setItemName(name);
        MessageBoxS3M1 host(content);
        host.setGeometry(0, 0, 424, 320);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* label = find<QLabel>(content, "Label3");
        QVERIFY(label->text() != name);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        host.resize(2400, 320);
        QTRY_COMPARE(label->text(), name);
        QVERIFY(label->toolTip().isEmpty());
    }

    void nameClashAnswers()
    {
        auto* content = new MessageBoxWidget2;
        content->setFont(GlobalFont::font()).setLanguage("Chinese").setItemName("\" <b>Live</b> \"");
        QCOMPARE(find<QPushButton>(content, "PushButton1")->text(), QString("覆盖"));
        QCOMPARE(find<QLabel>(content, "Label2")->textFormat(), Qt::PlainText);
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        // The cancel button means "back to editing the name".
        QCOMPARE(ask(content, selectorCode, [&] { click(content, "PushButton2"); }), 3);
        QCOMPARE(spy.value(0), (Triple{QString(), "Continue", "1"}));

        auto* again = new MessageBoxWidget2;
        QSignalSpy overwrite(again, &MessageBoxContent::attributeChanged);
        QCOMPARE(ask(again, selectorCode, [&] { click(again, "PushButton1"); }), 2);
        QCOMPARE(overwrite.value(0), (Triple{QString(), "Override", "1"}));
    }

    void rendersInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void rendersInBothLanguages()
    {
        QFETCH(QString, language);
        auto* w1 = new MessageBoxWidget1;
        w1->setFont(GlobalFont::font()).setLanguage(language).setItemName("\" Live set \"");
        render(w1, "Widget1_" + language);
        auto* w2 = new MessageBoxWidget2;
        w2->setFont(GlobalFont::font()).setLanguage(language).setItemName("\" Live set \"");
        render(w2, "Widget2_" + language);
    }

    void unknownTripleKeepsHostOpen()
    {
        auto* content = new MessageBoxWidget1;
        bool stillOpen = false;
        const int result = ask(
            content, [](const QString& attribute, const QString&) { return attribute == "Ok" ? 3 : -1; },
            [&] {
                emit content->attributeChanged(QString(), "Cancel", "1");
                stillOpen = content->window()->isVisible();
                click(content, "PushButton2");
            });
        QVERIFY(stillOpen);
        QCOMPARE(result, 3);
    }
};

QTEST_MAIN(tst_MessageBoxContents)
#include "tst_MessageBoxContents.moc"

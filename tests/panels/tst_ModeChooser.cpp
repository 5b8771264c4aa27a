/*
 * Tests the mode chooser dialog and its cards. run() starts the dialog with exec() while a
 * zero-delay timer answers it from inside the modal loop. The result code maps card 0 to 0, card 1
 * to 2 and card 2 to 1. A dismissed dialog returns kDismissed, which modeOfResult turns into mode
 * 2. Card style sheets follow the checked state and the scale, and all texts come from the
 * Language value in QSettings.
 */
#include "panels/ZQ40_PrivateWidget8.h"
#include "panels/ZQ40_PrivateWidget8_1.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>

using Chooser = ZQ40_PrivateWidget8;
using Card = ZQ40_PrivateWidget8_1;

namespace {

// Runs the dialog modally and answers it from the event loop, as a person would.
int run(Chooser& chooser, const std::function<void()>& answer)
{
    // Parenting the timer to the chooser drops it if the chooser is destroyed first. Waiting for
    // the expose makes the mouse clicks land on a mapped window. A failing QVERIFY here returns
    // only from the lambda.
    QTimer::singleShot(0, &chooser, [&chooser, answer] {
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        answer();
    });
    return chooser.exec();
}

void click(QWidget* widget)
{
    // Clicks at the centre of the widget's own rectangle, as a person would, rather than calling
    // click().
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace

class tst_ModeChooser : public QObject
{
    Q_OBJECT

private slots:
    // theStoredLanguageTextsTheDialog writes a Language value, so the settings are cleared before
    // every test to keep one test's language out of the next.
    void init() { QSettings().clear(); }

    void theChosenCardIsTheResult_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("result");
        // Card 1 is preselected, so continuing without a click returns its code, 2.
        QTest::newRow("untouched: Pro Audio") << -1 << 2;
        QTest::newRow("Hifi") << 0 << 0;
        QTest::newRow("Pro Audio") << 1 << 2;
        QTest::newRow("Game") << 2 << 1;
    }

    void theChosenCardIsTheResult()
    {
        QFETCH(int, card);
        QFETCH(int, result);
        Chooser chooser;
        const int code = run(chooser, [&] {
            if (card >= 0) {
                click(chooser.card(card));
            }
            click(chooser.continueButton());
        });
        QCOMPARE(code, result);
    }

    // A dismissed dialog is the close button's -1, which the caller turns
    // into the preselected Pro Audio (a plain reject would read as Hifi).
    void escapeDismissesTheDialog()
    {
        Chooser chooser;
        // The Hifi card is checked before exec, yet the escape still returns kDismissed rather
        // than 0.
        chooser.card(0)->click();
        const int code = run(chooser, [&] { QTest::keyClick(&chooser, Qt::Key_Escape); });
        QCOMPARE(code, Chooser::kDismissed);
        QCOMPARE(Chooser::modeOfResult(code), 2);
        QCOMPARE(Chooser::modeOfResult(0), 0);
        QCOMPARE(Chooser::modeOfResult(1), 1);
        QCOMPARE(chooser.closeResult(), -1);
    }

    // Clicking the checked card keeps it checked, and checking another unchecks the rest. The
    // checked card's title and picture use the Check look, and the others use the Normal look.
    void oneCardStaysSelectedAndTheStylesFollow()
    {
        Chooser chooser;
        chooser.show();
        Card* prof = chooser.card(1);
        Card* game = chooser.card(2);
        QVERIFY(prof->isChecked());
        click(prof);
        QVERIFY(prof->isChecked());
        click(game);
        QVERIFY(game->isChecked());
        QVERIFY(!prof->isChecked());
        QVERIFY(!chooser.card(0)->isChecked());
        QCOMPARE(game->title()->styleSheet(), QString("color:rgba(255, 243, 176, 1);font-size:18px"));
        QCOMPARE(prof->title()->styleSheet(), QString("color:rgba(21, 66, 40, 1);font-size:18px"));
        QCOMPARE(game->picture()->styleSheet(), QString("image:url(:/Icon/GameCheck.png)"));
        QCOMPARE(prof->picture()->styleSheet(), QString("image:url(:/Icon/ProfNormal.png)"));
    }

    // The font sizes scale from a base, with the title at 18 px for scale 1.5 and 24 px for scale
    // 2.0, which is 12 px per unit. Before the card is checkable and checked, the check mark's
    // image path is empty.
    void cardStylesAtScaleOneAndAHalf()
    {
        Card card;
        card.setMode(2);
        card.setScale(1.5);
        QCOMPARE(card.checkMark()->size(), QSize(21, 21));
        QCOMPARE(card.checkMark()->minimumSize(), QSize(21, 21));
        QCOMPARE(card.title()->styleSheet(), QString("color:rgba(21, 66, 40, 1);font-size:18px"));
        QCOMPARE(card.description()->styleSheet(), QString("color:rgba(84, 87, 89, 1);font-size:14px"));
        QCOMPARE(card.styleSheet(), QString("QWidget{background:rgba(21, 66, 40, 0.1);border:1px solid rgba(21, 66, "
                                            "40, 1)}QLabel{background:transparent;border:none}"));
        QCOMPARE(card.checkMark()->styleSheet(), QString("image:url(:/Icon/)"));

        card.setCheckable(true);
        card.setChecked(true);
        QCOMPARE(card.title()->styleSheet(), QString("color:rgba(1, 150, 65, 1);font-size:18px"));
        QCOMPARE(card.description()->styleSheet(), QString("color:rgba(210, 210, 210, 1);font-size:14px"));
        QCOMPARE(card.checkMark()->styleSheet(), QString("image:url(:/Icon/ProfCheckStatus.png)"));
        QCOMPARE(card.styleSheet(), QString("QWidget{background:rgba(1, 150, 65, 0.1);border:1px solid rgba(1, 150, "
                                            "65, 1)}QLabel{background:transparent;border:none}"));
        // A new scale keeps the selection's look.
        card.setScale(2.0);
        QCOMPARE(card.title()->styleSheet(), QString("color:rgba(1, 150, 65, 1);font-size:24px"));
    }

    // Only Chinese and English have texts. Any other stored language leaves the form's placeholder
    // texts and empty card texts.
    void theStoredLanguageTextsTheDialog()
    {
        QSettings().setValue("Language", "Chinese");
        Chooser chinese;
        QCOMPARE(chinese.titleLabel()->text(), QString("选择您的默认模式"));
        QCOMPARE(chinese.subtitleLabel()->text(),
                 QString("不同模式已针对使用场景进行优化，模式选择可以在设置页-设备设置中随时更改"));
        QCOMPARE(chinese.continueButton()->text(), QString("确认并继续"));
        const QStringList titles{"HIFI模式", "专业模式", "电竞模式"};
        const QStringList texts{"专注纯净音质，享受听觉之美", "创作 | 录音 | 直播全能支持", "听声辨位，制胜每一局"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chinese.card(i)->title()->text(), titles[i]);
            QCOMPARE(chinese.card(i)->description()->text(), texts[i]);
        }

        QSettings().setValue("Language", "English");
        Chooser english;
        QCOMPARE(english.continueButton()->text(), QString("Continue"));
        QCOMPARE(english.card(1)->title()->text(), QString("Pro Audio Mode"));
        QCOMPARE(english.card(1)->description()->text(),
                 QString::fromUtf8("All\u2011round support for creation,\n recording, and live streaming."));
        QCOMPARE(english.card(2)->description()->text(), QString(" Pinpoint footsteps and dominate\n every match."));

        QSettings().setValue("Language", "Klingon");
        Chooser other;
        QCOMPARE(other.titleLabel()->text(), QString("TextLabel"));
        QCOMPARE(other.continueButton()->text(), QString("PushButton"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(other.card(i)->title()->text(), QString());
            QCOMPARE(other.card(i)->description()->text(), QString());
        }
        // Continue still works without texts.
        QCOMPARE(run(other, [&] { click(other.continueButton()); }), 2);
    }

    // A card mode outside the three known ones gets no title, even with a known language.
    void aCardOfAnUnknownModeHasNoTexts()
    {
        Card card;
        card.setMode(5);
        card.setLanguage("English");
        QCOMPARE(card.title()->text(), QString());
    }

    // The minimum and maximum sizes are equal, so the dialog cannot be resized. The shadow margin
    // is 30.
    void theDialogHasItsFixedSize()
    {
        Chooser chooser;
        QCOMPARE(chooser.minimumSize(), QSize(1029, 639));
        QCOMPARE(chooser.maximumSize(), QSize(1029, 639));
        QCOMPARE(chooser.shadowSize(), 30);
    }
};

ZQ_TEST_MAIN(tst_ModeChooser)
#include "tst_ModeChooser.moc"

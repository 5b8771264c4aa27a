/*
 * Drives the self-contained message boxes under QtTest. It checks the pixel geometry and font
 * fitting of the yes/no and three-way choice content widgets directly. It then runs each dialog
 * modally and compares the integer that exec returns after simulated clicks, key presses or
 * emitted signals. The anonymous helpers queue the simulated user onto the dialog's own event
 * loop, find visible buttons by caption and reach a title bar button by position. The update
 * prompt is tested for its page-dependent results, its language and text setters and a font that
 * grows with the window height. The last test hands every box, in both languages, to
 * showAndCheckTexts.
 */
#include "WindowTextCheck.h"
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS1M1.h"
#include "widgets/messageboxes/MessageBoxS1M1_WidgetS1M1.h"
#include "widgets/messageboxes/MessageBoxS2M1.h"
#include "widgets/messageboxes/MessageBoxS2M1_WidgetS2M1.h"
#include "widgets/messageboxes/MessageBoxS4M1.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the dialog modally and lets the "user" act once it runs.
int run(QDialog& dialog, const std::function<void()>& user)
{
    // The zero-delay timer fires only after exec has started its modal loop, so the user actions
    // run while the dialog is open; parenting it to the dialog drops the call if the dialog is
    // destroyed first.
    QTimer::singleShot(0, &dialog, user);
    return dialog.exec();
}

QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    // Only visible buttons match, so a hidden button with the same caption is skipped.
    for (QPushButton* button : root->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    // qFatal ends the whole process, so a missing caption stops the run instead of failing one
    // data row.
    qFatal("no visible button %s", qPrintable(text));
}

void clickText(QWidget* root, const QString& text)
{
    QTest::mouseClick(buttonWithText(root, text), Qt::LeftButton);
}

QPushButton* titleClose(FramelessWindow& window)
{
    // Picks the second push button under the title bar by position, so adding or reordering title
    // bar buttons changes which one gets clicked.
    return window.titleBar()->findChildren<QPushButton*>().at(1);
}

} // namespace

// The self-contained message boxes: yes/no, three-way choice and the software
// update prompt, with their geometry rules and result codes.
class tst_MessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void yesNoGeometry()
    {
        MessageBoxS1M1_WidgetS1M1 content;
        content.resize(400, 200);
        content.setLabelText1("Line");
        content.setFont(GlobalFont::font()); // lays out at once, same size
        const auto labels = content.findChildren<QLabel*>();
        const auto buttons = content.findChildren<QPushButton*>();
        // Three full-width 32 px rows on a 42 px pitch (a 10 px gap): y = 20, 20 + 42 = 62, 62 +
        // 42 = 104.
        QCOMPARE(labels.at(0)->geometry(), QRect(0, 20, 400, 32));
        QCOMPARE(labels.at(1)->geometry(), QRect(0, 62, 400, 32));
        QCOMPARE(labels.at(2)->geometry(), QRect(0, 104, 400, 32));
        // The button row follows at 104 + 42 = 146; 120-wide buttons keep a 40 px margin, so the
        // second starts at 400 - 40 - 120 = 240.
        QCOMPARE(buttons.at(0)->geometry(), QRect(40, 146, 120, 32));
        QCOMPARE(buttons.at(1)->geometry(), QRect(240, 146, 120, 32));
        // The size fitted to the row height, made smaller only where the
        // screen's resolution would let the line overflow the row.
        const QFont shown = labels.at(0)->font();
        // The font may not exceed the size that fits a 32 px row and must still fit that row after
        // any reduction; every child must end with that same font.
        QVERIFY(shown.pointSize() <= GlobalFont::fitPointSizeToHeight(GlobalFont::font(), 32));
        QVERIFY(GlobalFont::textFitsHeight(shown, 32));
        for (QWidget* child : content.findChildren<QWidget*>())
            QCOMPARE(child->font(), shown);
    }

    void yesNoResults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << "Ja" << 1;
        QTest::newRow("no") << "Nein" << 2;
        QTest::newRow("close button") << "close" << 0;
        QTest::newRow("escape") << "escape" << 0;
        // Emitting buttonClicked("yes") directly must leave the dialog open; only the real Ja
        // click that follows ends it with 1.
        QTest::newRow("unknown answer, then yes") << "unknown" << 1;
    }
    void yesNoResults()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        MessageBoxS1M1 box;
        box.setGeometry(100, 100, 440, 260);
        box.setYesText("Ja");
        box.setNoText("Nein");
        box.setLabelText1("Delete?");
        const int code = run(box, [&] {
            if (action == "close") {
                QTest::mouseClick(titleClose(box), Qt::LeftButton);
            } else if (action == "escape") {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else if (action == "unknown") {
                emit box.findChild<MessageBoxS1M1_WidgetS1M1*>()->buttonClicked("yes");
                QVERIFY(box.isVisible());
                clickText(&box, "Ja");
            } else {
                clickText(&box, action);
            }
        });
        // Result codes: 1 for the yes button, 2 for no, and 0 for the title bar button or Escape.
        QCOMPARE(code, result);
    }

    void choiceGeometryAndFont()
    {
        MessageBoxS2M1_WidgetS2M1 content;
        content.resize(400, 200);
        content.setChoiceText1("Keep");
        content.setChoiceColor1(QColor("#123456"));
        content.setFont(GlobalFont::font());
        const auto choices = content.findChildren<QRadioButton*>();
        const auto buttons = content.findChildren<QPushButton*>();
        // Choice rows are inset 20 px on both sides (360 = 400 - 2 * 20) and keep the same 42 px
        // pitch, so the third is at 104.
        QCOMPARE(choices.at(0)->geometry(), QRect(20, 20, 360, 32));
        QCOMPARE(choices.at(2)->geometry(), QRect(20, 104, 360, 32));
        // Here the buttons share the 20 px inset, so the second starts at 400 - 20 - 120 = 260.
        QCOMPARE(buttons.at(0)->geometry(), QRect(20, 146, 120, 32));
        QCOMPARE(buttons.at(1)->geometry(), QRect(260, 146, 120, 32));
        const QString sheet = choices.at(0)->styleSheet();
        QVERIFY(sheet.contains("width: 19px"));
        QVERIFY(sheet.contains("border-radius: 9px"));
        // The caller's colour survives the resize.
        QVERIFY(sheet.contains("color: #123456"));
        const QFont shown = choices.at(0)->font();
        // The bound is the fit of the caption in a 331 by 32 area, which is narrower than the
        // 360-wide row.
        QVERIFY(shown.pointSize() <= GlobalFont::fitPointSize(GlobalFont::font(), "Keep", QRect(0, 0, 331, 32)));
        QVERIFY(GlobalFont::textFitsHeight(shown, 32));
    }

    void choiceResults_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // With nothing clicked, confirm returns the default choice 3; clicking choice n returns n;
        // cancel returns 0 whatever was picked.
        QTest::newRow("confirm untouched") << 0 << "OK" << 3;
        QTest::newRow("confirm first") << 1 << "OK" << 1;
        QTest::newRow("confirm second") << 2 << "OK" << 2;
        QTest::newRow("cancel") << 1 << "Abort" << 0;
    }
    void choiceResults()
    {
        QFETCH(int, pick);
        QFETCH(QString, button);
        QFETCH(int, result);
        MessageBoxS2M1 box;
        box.setGeometry(100, 100, 440, 260);
        box.setConfirmText("OK");
        box.setCancelText("Abort");
        box.setChoiceText1("One");
        box.setChoiceText2("Two");
        box.setChoiceText3("Three");
        // Before any click the box already reports choice 3 as checked.
        QCOMPARE(box.checkedChoice(), 3);
        const int code = run(box, [&] {
            // pick is one-based, and zero means no radio button is clicked.
            if (pick > 0)
                box.findChildren<QRadioButton*>().at(pick - 1)->click();
            clickText(&box, button);
        });
        QCOMPARE(code, result);
    }

    void updatePromptResults_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("update: confirm") << 0 << "Confirm" << int(QDialog::Accepted);
        QTest::newRow("update: cancel") << 0 << "Cancel" << int(QDialog::Rejected);
        // On page 1 even the confirm caption ends the dialog as rejected.
        QTest::newRow("none: confirm") << 1 << "Confirm" << int(QDialog::Rejected);
    }
    void updatePromptResults()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, result);
        // The constructor argument selects the page, 0 or 1 in these rows.
        MessageBoxS4M1 box(page);
        box.setGeometry(100, 100, 440, 280);
        QCOMPARE(run(box, [&] { clickText(&box, button); }), result);
    }

    void updatePromptTexts()
    {
        MessageBoxS4M1 box(0);
        auto* first = box.findChild<QLabel*>("Label1");
        auto* firstNone = box.findChild<QLabel*>("Label1_2");
        QCOMPARE(first->text(), QString("Update available. Do you want to update?"));
        // setLanguage returns the box for chaining; the "Dutch" call after Chinese leaves the
        // Chinese texts in place.
        box.setLanguage("Chinese").setLanguage("Dutch");
        QCOMPARE(first->text(), QString("检查到有更新可用,是否确认更新?"));
        QCOMPARE(firstNone->text(), QString("没有可用的更新."));
        QCOMPARE(box.findChild<QPushButton*>("PushButton2")->text(), QString("取消"));
        // setText replaces the first line on the labels of both pages; Label2_2 uses the
        // plain-text format, so the detail's tags show literally there.
        box.setText("Version 2.0 is ready").setDetailText("<i>from the server</i>");
        QCOMPARE(first->text(), QString("Version 2.0 is ready"));
        QCOMPARE(firstNone->text(), QString("Version 2.0 is ready"));
        QCOMPARE(box.findChild<QLabel*>("Label2_2")->textFormat(), Qt::PlainText);
        // Switching language again puts the built-in first line back over the setText value, while
        // the earlier detail text stays in Label2.
        box.setLanguage("English");
        QCOMPARE(first->text(), QString("Update available. Do you want to update?"));
        QCOMPARE(box.findChild<QLabel*>("Label2")->text(), QString("<i>from the server</i>"));
    }

    void updatePromptFontFollowsHeight()
    {
        MessageBoxS4M1 box(1);
        box.setText("No");
        box.setGeometry(0, 0, 1200, 240);
        box.setFont(GlobalFont::font());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<QLabel*>("Label1_2");
        const int low = label->font().pointSize();
        // The bound scales with the window: the fit for 20 px at 240 high, and the fit for 40 px
        // at 480 high, one twelfth of the height each time.
        QVERIFY(low <= GlobalFont::fitPointSizeToHeight(GlobalFont::font(), 20));
        box.setGeometry(0, 0, 1200, 480);
        // Only resizing the window must make the font strictly larger, without any new setFont
        // call.
        QVERIFY(label->font().pointSize() > low);
        QVERIFY(label->font().pointSize() <= GlobalFont::fitPointSizeToHeight(GlobalFont::font(), 40));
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
        const bool english = language == "English";
        MessageBoxS1M1 yesNo;
        yesNo.setTitle(english ? "Confirm" : "确认");
        yesNo.setLabelText1(english ? "Delete the workspace" : "删除工作区");
        yesNo.setLabelText2("\"Live set\"");
        yesNo.setLabelText3(english ? "Once deleted, it cannot be recovered." : "删除后将无法恢复");
        yesNo.setYesText(english ? "Ok" : "确定");
        yesNo.setNoText(english ? "Cancel" : "取消");
        yesNo.setGeometry(100, 100, 464, 300);
        yesNo.setFont(GlobalFont::font());
        showAndCheckTexts(yesNo, "MessageBoxS1M1_" + language);

        MessageBoxS2M1 choice;
        choice.setChoiceText1(english ? "Save current workspace and download to device" : "保存当前工作区并下载到设备");
        choice.setChoiceText2(english ? "Save as new workspace and download to device" : "另存为新工作区并下载到设备");
        choice.setChoiceText3(english ? "Download to device only" : "仅下载到设备");
        choice.setConfirmText(english ? "Ok" : "确定");
        choice.setCancelText(english ? "Cancel" : "取消");
        choice.setGeometry(100, 100, 464, 300);
        choice.setFont(GlobalFont::font());
        showAndCheckTexts(choice, "MessageBoxS2M1_" + language);

        // Both pages of the update prompt are checked, each under its own page-numbered name.
        for (int page : {0, 1}) {
            MessageBoxS4M1 prompt(page);
            prompt.setLanguage(language).setDetailText(english ? "Version 1.4.0" : "版本 1.4.0");
            prompt.setGeometry(100, 100, 424, 260);
            prompt.setFont(GlobalFont::font());
            showAndCheckTexts(prompt, QString("MessageBoxS4M1_page%1_").arg(page) + language);
        }
    }
};

ZQ_TEST_MAIN(tst_MessageBoxes)
#include "tst_MessageBoxes.moc"

// The J57's panels wired to its device object over the simulated unit, as
// their owner would wire them: each user action writes the frames the map
// gives it, and what the map does not know writes nothing.
#include "device/DeviceJ57.h"
#include "fields/HeadDialogAnswer.h"
#include "panels/J57_PrivateWidget2.h"
#include "panels/J57_PrivateWidget7.h"
#include "settings/SettingsTreeProbe.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Connects the J57 scene bar and settings page to a DeviceJ57 over the recorder's simulated unit,
// then compares the frames each action writes.
class tst_J57PanelsOnDevice : public QObject
{
    Q_OBJECT

    QList<QByteArray> frames(const char* expected) { return ModelFrameRecorder::reports(QLatin1String(expected)); }

private slots:
    void initTestCase()
    {
        // One recorder and one device serve all tests, and create fills mDevice through the
        // pointer given to it.
        mRecorder = ModelFrameRecorder::create(&mDevice);
        QVERIFY(mRecorder->start());
    }

    void cleanupTestCase() { mRecorder.reset(); }

    void theSceneBar()
    {
        J57_PrivateWidget2 bar;
        bar.setName(QStringLiteral("ConfigMenuMble"));
        connect(&bar, &J57MenuBarBase::attributeChanged, mDevice, &DeviceJ57::in_Others_attributeChanged);
        bar.resize(160, 480);
        bar.show();
        // Empties what the recorder holds, so each comparison sees only the next click's frames.
        mRecorder->framesAfter();
        QTest::mouseClick(bar.findChild<QToolButton*>(QStringLiteral("Chat")), Qt::LeftButton);
        QCOMPARE(mRecorder->framesAfter(), frames("4501=1"));
        QTest::mouseClick(bar.findChild<QToolButton*>(QStringLiteral("Save preset2")), Qt::LeftButton);
        QCOMPARE(mRecorder->framesAfter(), frames("110B=1"));
        // After the switch to Chinese, the Vocal button still writes its own frame.
        bar.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QTest::mouseClick(bar.findChild<QToolButton*>(QStringLiteral("Vocal")), Qt::LeftButton);
        QCOMPARE(mRecorder->framesAfter(), frames("4502=1"));
    }

    void theSettingsPage()
    {
        QWidget host;
        host.resize(700, 400);
        auto* page = new J57_PrivateWidget7(&host);
        page->setObjectName(QStringLiteral("SettingsDevice"));
        page->setGeometry(0, 0, 700, 400);
        connect(page, &J57_PrivateWidget7::attributeChanged, mDevice, &DeviceJ57::in_Others_attributeChanged);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Switches to English so the combo boxes can be picked by their English texts.
        page->appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        mRecorder->framesAfter();

        SettingsTreeProbe::pick(page->findChild<ComboBoxS1M3*>(QStringLiteral("comboBox2")), QStringLiteral("Bright"));
        QCOMPARE(mRecorder->framesAfter(), frames("1104=2"));
        // The third entry reads "Off" and sends "Disabled".
        SettingsTreeProbe::pick(page->findChild<ComboBoxS1M3*>(QStringLiteral("comboBox4")), QStringLiteral("Off"));
        QCOMPARE(mRecorder->framesAfter(), frames("111C=3"));
        page->findChild<QPushButton*>(QStringLiteral("button6"))->click();
        QCOMPARE(mRecorder->framesAfter(), frames("111E=0"));
        // Picking index 2 on this combo box writes nothing.
        SettingsTreeProbe::pick(page->findChild<ComboBoxS1M3*>(QStringLiteral("comboBox5")), 2);
        QCOMPARE(mRecorder->framesAfter(), frames(""));

        // The click below opens a modal box and waits in its loop, so this zero timer runs inside
        // that loop. It ticks CheckBox2 and answers with PushButton2; the click then returns and
        // the frame is written.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->contentWidget()->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->setChecked(true);
            HeadDialogAnswer::click(box, QStringLiteral("PushButton2"));
        });
        page->findChild<QPushButton*>(QStringLiteral("button7"))->click();
        QCOMPARE(mRecorder->framesAfter(), frames("1121=2"));

        // The setters write nothing.
        page->setBrightness(QStringLiteral("Dim"));
        page->setAutoPoweroff(true);
        page->setMainButtonDouble(3);
        QCOMPARE(mRecorder->framesAfter(), frames(""));
    }

private:
    std::unique_ptr<ModelFrameRecorder> mRecorder;
    DeviceJ57* mDevice = nullptr;
};

ZQ_TEST_MAIN(tst_J57PanelsOnDevice)
#include "tst_J57PanelsOnDevice.moc"

// The TL-USBDFU loader: ID and filter texts, version-dependent entry points,
// refused libraries, and the program's own library loaded from its fixed folder.
#include "DfuSimulatorControl.h"

#include "connect/DfuLibraryLocation.h"
#include "connect/DfuUtils.h"
#include "connect/TLDfuApi.h"
#include "connect/USBAudioAPI.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Tests that load the library through TLDfuApi::Instance() unload it before they end, since a
// later test expects the library not to be ready.
class TestDfuLibrary : public QObject
{
    Q_OBJECT

private slots:
    void parseVidPid_data();
    void parseVidPid();
    void filterList();
    void deviceIdText_data();
    void deviceIdText();
    void filterOfIdText_data();
    void filterOfIdText();
    void entryGroupsFollowTheVersion_data();
    void entryGroupsFollowTheVersion();
    void refusedLibrariesLeaveAnEmptyTable();
    void programLibraryLoadsFromItsFolder();
    void writableLibraryIsNotTrusted();

private:
    DfuSimulatorControl mSim;
};

void TestDfuLibrary::parseVidPid_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("vid");
    QTest::addColumn<uint>("pid");
    // Hex with a 0x prefix and plain decimal are both read: 5418 and 34654 are 0x152A and 0x875E;
    // a missing colon, an empty side, letters, a value above 32 bits, a minus sign and an
    // untrimmed leading blank are all refused.
    QTest::newRow("hex") << "0x152A:0x875E" << true << 0x152Au << 0x875Eu;
    QTest::newRow("decimal") << "5418:34654" << true << 0x152Au << 0x875Eu;
    QTest::newRow("no colon") << "0x152A" << false << 0u << 0u;
    QTest::newRow("empty side") << "0x152A:" << false << 0u << 0u;
    QTest::newRow("not a number") << "0x152A:zz" << false << 0u << 0u;
    QTest::newRow("over 32 bits") << "0x1FFFFFFFF:1" << false << 0u << 0u;
    QTest::newRow("negative") << "-1:1" << false << 0u << 0u;
    QTest::newRow("blank not trimmed") << " 0x152A:0x875E" << false << 0u << 0u;
}

void TestDfuLibrary::parseVidPid()
{
    QFETCH(QString, item);
    QFETCH(bool, ok);
    // The pair is compared only when parsing succeeds; nothing is asserted about it after a
    // failure.
    VidPid pair{0, 0};
    QCOMPARE(ParseVidPid(item.toStdString(), pair), ok);
    if (ok) {
        QFETCH(uint, vid);
        QFETCH(uint, pid);
        QCOMPARE(pair.first, vid);
        QCOMPARE(pair.second, pid);
    }
}

void TestDfuLibrary::filterList()
{
    std::vector<VidPid> pairs;
    QVERIFY(ParseVidPidList("0x152A:0x875E,0x152A:0x875C", pairs));
    QCOMPARE(pairs.size(), size_t(2));
    // Each pair becomes one VID=...,PID=... line with four upper-case hex digits and a trailing
    // newline, in input order.
    QCOMPARE(QString::fromStdString(FormatDfuFilterList(pairs)),
             QStringLiteral("VID=0x152A,PID=0x875E\nVID=0x152A,PID=0x875C\n"));
    // An empty text and a list with one bad item are refused as a whole.
    QVERIFY(!ParseVidPidList("", pairs));
    QVERIFY(!ParseVidPidList("0x152A:0x875E,bad", pairs));
    // An empty list formats to an empty string, not a lone newline.
    QCOMPARE(FormatDfuFilterList({}), std::string());
    // Trim strips spaces, tabs and newlines at both ends and keeps the inner space.
    QCOMPARE(QString::fromStdString(Trim(" \t ab c \n")), QStringLiteral("ab c"));
    // Narrowing keeps only the low byte of each code point: U+0151 becomes 0x51, the letter Q.
    QCOMPARE(WideToNarrow(U"Z\u0151Q"), std::string("Z\x51Q"));
}

void TestDfuLibrary::deviceIdText_data()
{
    QTest::addColumn<uint>("vid");
    QTest::addColumn<uint>("pid");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("ZQ40") << 0x152Au << 0x875Eu << QByteArray("0x152A:0x875E");
    // IDs use upper-case hex padded to at least four digits, and wider values are printed whole
    // rather than cut.
    QTest::newRow("upper-case digits") << 0xabcdu << 0xef01u << QByteArray("0xABCD:0xEF01");
    QTest::newRow("padded to four digits") << 0x1u << 0x20u << QByteArray("0x0001:0x0020");
    QTest::newRow("wider values kept whole") << 0x12345u << 0xFFFFFFFFu << QByteArray("0x12345:0xFFFFFFFF");
}

void TestDfuLibrary::deviceIdText()
{
    QFETCH(uint, vid);
    QFETCH(uint, pid);
    QFETCH(QByteArray, text);
    const QByteArray id = USBAudioAPI::formatDeviceID(vid, pid);
    QCOMPARE(id, text);
    // The text is read back as the same pair.
    VidPid pair{0, 0};
    // Reading the text back must give the original pair, so formatDeviceID and ParseVidPid agree
    // on every row, including values above 16 bits.
    QVERIFY(ParseVidPid(id.toStdString(), pair));
    QCOMPARE(pair.first, vid);
    QCOMPARE(pair.second, pid);
}

void TestDfuLibrary::filterOfIdText_data()
{
    QTest::addColumn<QByteArray>("idText");
    QTest::addColumn<QByteArray>("filter");
    QTest::newRow("one unit") << QByteArray("0x152A:0x875E") << QByteArray("VID=0x152A,PID=0x875E\n");
    QTest::newRow("decimal") << QByteArray("5418:34654") << QByteArray("VID=0x152A,PID=0x875E\n");
    QTest::newRow("two units, in order") << QByteArray("0x152A:0x875E,0x152A:0x875C")
                                         << QByteArray("VID=0x152A,PID=0x875E\nVID=0x152A,PID=0x875C\n");
    // getDfuFilter gives an empty filter for every text the list parser refuses: empty, no colon,
    // a bad or empty last item, or a blank after the comma.
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("no colon") << QByteArray("0x152A") << QByteArray();
    // A list that fails part-way gives no filter at all, not the items before the fault.
    QTest::newRow("second item bad") << QByteArray("0x152A:0x875E,bad") << QByteArray();
    QTest::newRow("trailing comma") << QByteArray("0x152A:0x875E,") << QByteArray();
    QTest::newRow("blank not trimmed") << QByteArray("0x152A:0x875E, 0x152A:0x875C") << QByteArray();
}

void TestDfuLibrary::filterOfIdText()
{
    QFETCH(QByteArray, idText);
    QFETCH(QByteArray, filter);
    QCOMPARE(USBAudioAPI::getDfuFilter(idText), filter);
}

void TestDfuLibrary::entryGroupsFollowTheVersion_data()
{
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<bool>("vendorRequests");
    QTest::addColumn<bool>("readout");
    QTest::addColumn<bool>("targetImage");
    // Each row gives a library version and which optional entry groups must be bound: vendor
    // requests from 1.14, readout from 1.16 and target image properties from 1.17 on.
    QTest::newRow("0.20") << 0u << 20u << false << false << false;
    QTest::newRow("1.13") << 1u << 13u << false << false << false;
    QTest::newRow("1.14") << 1u << 14u << true << false << false;
    QTest::newRow("1.16") << 1u << 16u << true << true << false;
    QTest::newRow("1.17") << 1u << 17u << true << true << true;
    QTest::newRow("2.0") << 2u << 0u << true << true << true;
}

void TestDfuLibrary::entryGroupsFollowTheVersion()
{
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(bool, vendorRequests);
    QFETCH(bool, readout);
    QFETCH(bool, targetImage);
    mSim.reset();
    mSim.setApiVersion(major, minor);
    TLDfuApi& api = TLDfuApi::Instance();
    // With false as the second argument, every version in the table loads with status 0, even
    // those below the 1.17 passed last, and the required entries are bound in all of them.
    QCOMPARE(api.LoadByName(DfuSimulatorControl::scriptedPath().toUtf8().constData(), false, 1, 17), 0u);
    const TLDfuEntryTable& e = api.Entries();
    // The version word is the major shifted left 16 bits plus the minor: 1.16 gives 0x10010.
    QCOMPARE(api.ApiVersion(), (major << 16) | minor);
    QVERIFY(e.TLDFU_OpenDevice && e.TLDFU_StartUpgrade && e.TLDFU_UnregisterDeviceChangeCallback);
    QCOMPARE(e.TLDFU_InterfaceVendorInRequest != nullptr, vendorRequests);
    QCOMPARE(e.TLDFU_InterfaceVendorOutRequest != nullptr, vendorRequests);
    QCOMPARE(e.TLDFU_StartReadout != nullptr, readout);
    QCOMPARE(e.TLDFU_StoreFirmwareInBuffer != nullptr, readout);
    QCOMPARE(e.TLDFU_GetTargetImagePropertyUint != nullptr, targetImage);
    QCOMPARE(e.TLDFU_GetTargetImagePropertyString != nullptr, targetImage);
    // Unloading and resetting keep this row's version from reaching the next row or test.
    api.Unload();
    mSim.reset();
}

void TestDfuLibrary::refusedLibrariesLeaveAnEmptyTable()
{
    TLDfuApi& api = TLDfuApi::Instance();
    // A table with these entries all null counts as cleared after a refused load.
    auto tableIsEmpty = [&api] {
        const TLDfuEntryTable& e = api.Entries();
        return !e.TLDFU_GetApiVersion && !e.TLDFU_CheckApiVersion && !e.TLDFU_EnumerateUsbDfuDevices &&
               !e.TLDFU_GetErrorText;
    };

    // A path that cannot be opened fails with TLSTATUS_OPEN_FAILED and binds nothing.
    QCOMPARE(api.LoadByName("/nonexistent/libtlusbdfuapi.so", true, 1, 17), uint32_t(TLSTATUS_OPEN_FAILED));
    QVERIFY(tableIsEmpty());

    // An entry the program never calls is still required.
    QCOMPARE(api.LoadByName(DfuSimulatorControl::noLoggingPath().toUtf8().constData(), true, 1, 17),
             uint32_t(TLSTATUS_ENTRY_MISSING));
    QVERIFY(tableIsEmpty());
    // With no library loaded, ErrorText gives an empty string.
    QCOMPARE(api.ErrorText(TLSTATUS_NO_DEVICES), "");

    // The library refuses the version the program requires; the version word stays for the log.
    mSim.setApiVersion(1, 16);
    // Through load() the version check fails at 1.16, unlike in entryGroupsFollowTheVersion, yet
    // ApiVersion still returns the reported word so it can be logged.
    QCOMPARE(DfuSimulatorControl::load(), uint32_t(TLSTATUS_VERSION_MISMATCH));
    QVERIFY(tableIsEmpty());
    QCOMPARE(api.ApiVersion(), (1u << 16) | 16u);
    QVERIFY(!USBAudioAPI::instance().isDfuLibraryReady());

    // Everything that needs the library then fails with "not loaded".
    QVERIFY(!USBAudioAPI::instance().startDfuUpdate("0x152A:0x875E", "/nonexistent.bin"));
    mSim.reset();
    api.Unload();
}

void TestDfuLibrary::programLibraryLoadsFromItsFolder()
{
    const QString path = DfuLibraryLocation::libraryPath();
    // cleanPath folds the ".." so the expected path compares equal to the one libraryPath returns.
    QCOMPARE(path, QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/../lib/zq-control-center/libtlusbdfuapi.so")));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(!USBAudioAPI::instance().isDfuLibraryReady());
    // Loading logs two warnings, the loaded path and the API version; ignoreMessage hides both and
    // fails the test if either is missing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TL-USBDFU library loaded: "));
    QTest::ignoreMessage(QtWarningMsg, "TL-USBDFU library API Version 1.17");
    QVERIFY(USBAudioAPI::instance().loadDfuLibrary());
    QVERIFY(USBAudioAPI::instance().isDfuLibraryReady());

    // The platform's library lists no units and refuses every update.
    const TLDfuEntryTable& e = TLDfuApi::Instance().Entries();
    TLDfuHandle enumeration = 0;
    // count starts at 99 so a result of 0 shows the call wrote it.
    uint32_t count = 99;
    QCOMPARE(e.TLDFU_EnumerateUsbDfuDevices("VID=0x152A,PID=0x875E\n", &enumeration, &count, 0, 0, 0), 0u);
    QCOMPARE(count, 0u);
    QCOMPARE(e.TLDFU_CloseEnumeration(enumeration), 0u);
    TLDfuHandle image = 0;
    // The library file itself is given as an image and must be refused with a non-zero status.
    QVERIFY(e.TLDFU_LoadFirmwareImageFromFile(path.toUtf8().constData(), 1, &image, 0) != 0);
    QVERIFY(!USBAudioAPI::instance().startDfuUpdate("0x152A:0x875E", path.toUtf8()));
    TLDfuApi::Instance().Unload();
    QVERIFY(!USBAudioAPI::instance().isDfuLibraryReady());
}

void TestDfuLibrary::writableLibraryIsNotTrusted()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder gets mode 0750, not writable by group or others, so the first checks depend only
    // on the file's own mode.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString library = folder.filePath("libtlusbdfuapi.so");
    QVERIFY(QFile::copy(DfuLibraryLocation::libraryPath(), library));
    // readable is mode 0755, writable by the owner alone.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(library, readable));
    QString reason;
    QVERIFY2(DfuLibraryLocation::isTrusted(library, &reason), qPrintable(reason));

    // Adding group write (0775) or other write (0757) makes isTrusted refuse, and the reason names
    // group or others.
    QVERIFY(QFile::setPermissions(library, readable | QFileDevice::WriteGroup));
    QVERIFY(!DfuLibraryLocation::isTrusted(library, &reason));
    QVERIFY(reason.contains("group or others"));

    QVERIFY(QFile::setPermissions(library, readable | QFileDevice::WriteOther));
    QVERIFY(!DfuLibraryLocation::isTrusted(library, &reason));

    // A link is judged by the file it leads to, and a writable folder is refused too.
    QVERIFY(QFile::setPermissions(library, readable));
    const QString link = folder.filePath("link.so");
    QVERIFY(QFile::link(library, link));
    QVERIFY(DfuLibraryLocation::isTrusted(link, &reason));
    // The folder becomes 0703, writable by others, so isTrusted refuses the library even though
    // the file is back at 0755; a missing file is refused as well.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther);
    QVERIFY(!DfuLibraryLocation::isTrusted(library, &reason));
    QVERIFY(!DfuLibraryLocation::isTrusted(folder.filePath("missing.so"), &reason));
}

QTEST_GUILESS_MAIN(TestDfuLibrary)
#include "tst_DfuLibrary.moc"

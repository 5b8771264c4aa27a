// Every picture that the widgets name under ":/Icon/" and ":/Image/" is in the
// resource bundle at the size its widgets lay out by, whether it is drawn at
// build time or an SVG file of the project.

#include "TestPaths.h"
#include "resources/artwork/AppIconArtTable.h"
#include "resources/artwork/ConsoleArtTable.h"
#include "resources/artwork/DialArtTable.h"
#include "resources/artwork/EffectUnitArtTable.h"
#include "resources/artwork/EqualizerArtTable.h"
#include "resources/artwork/GameUnitArtTable.h"
#include "resources/artwork/HiFiArtTable.h"
#include "resources/artwork/J57YW3ArtTable.h"
#include "resources/artwork/OutputPanelArtTable.h"
#include "resources/artwork/PushButtonGroupTable.h"
#include "resources/artwork/SettingsArtTable.h"
#include "resources/artwork/StripIconArtTable.h"
#include "resources/artwork/ZQ40DialogArtTable.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

namespace {

// One row of the fixed list: a resource path, and the width and height in pixels that the picture
// must decode to.
struct Expected
{
    const char* path;
    int width;
    int height;
};

// Pictures named by a literal path, plus a few whose path and size come from an art table. Each
// entry becomes one data row, and its path doubles as the row's name, so a failure names the
// picture.
const Expected kPictures[] = {
    {":/Icon/VerticalRoundedRectBlack.png", 8, 28},
    {":/Icon/VerticalRoundedRectGreen.png", 8, 28},
    {":/Icon/SliderHandle.png", 116, 56},
    {":/Icon/tick.png", 120, 80},
    {":/Icon/Loading.png", 296, 296},
    {":/Icon/QRLogo.svg", 240, 30},
    {":/Icon/Settings.svg", 48, 48},
    {":/Icon/settings.svg", 22, 22},
    {HiFiArtTable::kLogo, HiFiArtTable::kLogoWidth, HiFiArtTable::kLogoHeight},
    {":/Icon/WKSPSave.svg", 48, 48},
    {":/Icon/WKSPDownload.svg", 48, 48},
    {":/Icon/settingBackground.svg", 96, 96},
    {":/Icon/settingDim.svg", 96, 96},
    {":/Icon/setting.svg", 96, 96},
    {":/Icon/save.svg", 96, 96},
    {DialArtTable::kFace, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kRing, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kRingDisabled, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kGameRing, DialArtTable::kGameRingSide, DialArtTable::kGameRingSide},
    {":/Icon/bell.svg", 45, 20},
    {":/Icon/lowshelf.svg", 45, 20},
    {":/Icon/highshelf.svg", 45, 20},
    {":/Icon/highcut.svg", 45, 20},
    {":/Icon/lowcut.svg", 45, 20},
    {":/icons/legend_raw.svg", 12, 9},
    {":/icons/legend_compensated.svg", 13, 8},
    {":/Icon/CompressHandle.png", 11, 11},
    {":/Icon/CompressHandle1.png", 11, 11},
    {":/Icon/SliderHandleHover.png", 116, 56},
    {SettingsArtTable::kFactoryResetAlias, SettingsArtTable::kIconSide, SettingsArtTable::kIconSide},
    {SettingsArtTable::kSwitchOff, SettingsArtTable::kSwitchWidth, SettingsArtTable::kSwitchHeight},
    {SettingsArtTable::kSwitchOn, SettingsArtTable::kSwitchWidth, SettingsArtTable::kSwitchHeight},
    {SettingsArtTable::kCheckOff, SettingsArtTable::kCheckSide, SettingsArtTable::kCheckSide},
    {SettingsArtTable::kCheckOn, SettingsArtTable::kCheckSide, SettingsArtTable::kCheckSide},
    {":/Icon/switchOff.svg", 144, 72},
    {":/Icon/switchOn.svg", 144, 72},
    {":/Icon/switchblueOff.svg", 144, 72},
    {":/Icon/switchblue.svg", 144, 72},
    {":/Icon/teach.svg", 64, 64},
    {":/Icon/language.svg", 64, 64},
    {":/Icon/interfaceRatio.svg", 64, 64},
    {":/Icon/followSystem.svg", 64, 64},
    {":/Icon/work.svg", 64, 64},
    {":/Icon/autoStart.svg", 64, 64},
    {":/Icon/autoUpdate.svg", 64, 64},
    {":/Icon/sample.svg", 64, 64},
    {":/Icon/bufferSize.svg", 64, 64},
    {":/Icon/safe.svg", 64, 64},
    {":/Icon/CompressorBackground.svg", 522, 337},
    {":/Icon/ExpanderBackground.svg", 522, 337},
    {":/Icon/EqBackgroundOut.svg", 522, 406},
    {":/Icon/EqBackgroundIn.svg", 522, 406},
    {":/Icon/autoStartUnchecked.svg", 64, 64},
    {":/Icon/duckingBackground.svg", 521, 406},
    {":/Icon/radioCheck.svg", 48, 48},
    {":/Icon/radioUncheck.svg", 48, 48},
};

} // namespace

// Data-driven checks on the resource bundle: each picture decodes at its expected size, icon
// frames and button-group pictures light the right keys, and every literal picture path in the
// sources resolves.
class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    // Gathers one row per picture from the fixed list and from each art table, with the resource
    // path as the row name. Names that a table keeps relative to the resource root get ":/" put in
    // front. Names from the Console, Settings, J57 tab and output-panel tables are used as they
    // stand.
    void pictureHasItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const Expected& picture : kPictures) {
            QTest::newRow(picture.path) << QString::fromLatin1(picture.path) << QSize(picture.width, picture.height);
        }
        for (const EqualizerArtTable::Picture& picture : EqualizerArtTable::kPictures) {
            // Equalizer names carry no ":/" root, so the prefix is added here; the size is the
            // table's own width and height.
            const QString path = QStringLiteral(":/") + picture.name;
            QTest::newRow(qPrintable(path)) << path << QSize(picture.width, picture.height);
        }
        for (const PushButtonGroupTable::Picture& picture : PushButtonGroupTable::pictures()) {
            const QString path = QStringLiteral(":/") + picture.name;
            QTest::newRow(qPrintable(path)) << path << picture.size;
        }
        // A selector yields one row for each of its states, and every state's picture shares the
        // selector's single size.
        for (const PushButtonGroupTable::SelectorPicture* selector : PushButtonGroupTable::selectorPictures()) {
            for (const auto& state : selector->states) {
                const QString path =
                    QStringLiteral(":/") + PushButtonGroupTable::pictureName(selector->set, state.first);
                QTest::newRow(qPrintable(path)) << path << selector->size;
            }
        }
        for (const PushButtonGroupTable::Picture& picture : PushButtonGroupTable::effectPanelIcons()) {
            const QString path = QStringLiteral(":/") + picture.name;
            QTest::newRow(qPrintable(path)) << path << picture.size;
        }
        for (const ZQ40DialogArtTable::Picture& picture : ZQ40DialogArtTable::pictures()) {
            const QString path = QStringLiteral(":/") + QLatin1String(picture.name);
            QTest::newRow(qPrintable(path)) << path << picture.size;
        }
        for (const ConsoleArtTable::FactoryPicture& picture : ConsoleArtTable::kFactoryPictures) {
            QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.size;
        }
        // Both chevrons are square, with the side taken from the Console table.
        for (const char* chevron : {ConsoleArtTable::kCollapse, ConsoleArtTable::kExpand}) {
            QTest::newRow(chevron) << QString::fromLatin1(chevron)
                                   << QSize(ConsoleArtTable::kChevronSide, ConsoleArtTable::kChevronSide);
        }
        for (const char* icon : SettingsArtTable::kIcons) {
            QTest::newRow(icon) << QString::fromLatin1(icon)
                                << QSize(SettingsArtTable::kIconSide, SettingsArtTable::kIconSide);
        }
        for (const EffectUnitArtTable::Picture& picture : EffectUnitArtTable::pictures()) {
            const QString path = QStringLiteral(":/") + QLatin1String(picture.name);
            QTest::newRow(qPrintable(path)) << path << picture.size;
        }
        for (const StripIconArtTable::Picture& picture : StripIconArtTable::pictures()) {
            const QString path = QStringLiteral(":/") + QLatin1String(picture.name);
            QTest::newRow(qPrintable(path)) << path << picture.size;
        }
        // The J57 panel selectors are expanded the same way as the selectors above: one row for
        // each state.
        for (const PushButtonGroupTable::SelectorPicture* selector : PushButtonGroupTable::j57PanelSelectors()) {
            for (const auto& state : selector->states) {
                const QString path =
                    QStringLiteral(":/") + PushButtonGroupTable::pictureName(selector->set, state.first);
                QTest::newRow(qPrintable(path)) << path << selector->size;
            }
        }
        for (const char* tab : {J57YW3ArtTable::kSideButtonExport, J57YW3ArtTable::kSideButtonClose}) {
            QTest::newRow(tab) << QString::fromLatin1(tab) << J57YW3ArtTable::kSideButtonSize;
        }
        // Every game-unit button is crossed with every state in kStates, so three buttons with two
        // states give six rows, all at that button's size.
        for (const GameUnitArtTable::Button& button : GameUnitArtTable::buttons()) {
            for (const char* state : GameUnitArtTable::kStates) {
                const QString path = QStringLiteral(":/") + GameUnitArtTable::pictureName(button, state);
                QTest::newRow(qPrintable(path)) << path << button.size;
            }
        }
        // The settings picture is a single row with a size of its own.
        QTest::newRow(GameUnitArtTable::kSettings)
            << QStringLiteral(":/") + QLatin1String(GameUnitArtTable::kSettings) << GameUnitArtTable::kSettingsSize;
        for (const char* name : OutputPanelArtTable::kPictures) {
            QTest::newRow(name) << QString::fromLatin1(name) << OutputPanelArtTable::kTypeButtonSize;
        }
        for (const char* name : GameUnitArtTable::kCrossFeed) {
            QTest::newRow(name) << QStringLiteral(":/") + QLatin1String(name) << GameUnitArtTable::kCrossFeedSize;
        }
    }

    // Decodes one row's picture and checks its size and that it carries an alpha channel.
    void pictureHasItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A QImageReader is used rather than a plain QImage, so that a failed decode can report
        // errorString() in the message below.
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
        // An opaque format fails here even when the size is right, since every bundled picture
        // must carry alpha.
        QVERIFY(image.hasAlphaChannel());
    }

    // The program's icon file holds the project's icon at every size of its
    // table, each with transparent corners around the drawing.
    void appIconHoldsEverySize()
    {
        // The icon must be read as the "ico" format and hold exactly as many frames as kSides has
        // entries.
        QImageReader reader(QStringLiteral(":/") + QLatin1String(AppIconArtTable::kIcon));
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), int(std::size(AppIconArtTable::kSides)));
        // Frame i is checked against kSides[i], so the frames in the file must come in the same
        // order as the table.
        for (int i = 0; i < reader.imageCount(); ++i) {
            const int side = AppIconArtTable::kSides[i];
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(side, side));
            // The corner must be fully transparent and the centre fully opaque; for a side of 16
            // the probes are at (0,0) and (8,8).
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
        }
    }

    // Every picture that the program's code names literally (in a style sheet
    // or a path) is in the bundle; names built from a number are checked
    // through their tables above.
    void everyNamedPictureIsBundled()
    {
        // A whole name: a path that ends in a picture's extension (a name built
        // from "%1" or written as a pattern in a comment does not).
        static const QRegularExpression named(
            QStringLiteral(R"(:/(?:Icon|Image)/[A-Za-z0-9_./-]+\.(?:png|svg|ico|jpe?g|gif)(?![A-Za-z0-9_%<]))"));
        // Paths under a top folder whose name begins with "build", and anything under tests/, are
        // not searched. This file names ":/Icon/" paths itself, and build output is not the
        // program's code.
        static const QRegularExpression skipped(QStringLiteral("^(?:build[^/]*|tests)/"));
        QStringList missing;
        QSet<QString> reported;
        int found = 0;
        // Walks every .cpp and .h file under the source root, in all subfolders.
        QDirIterator files(QStringLiteral(ZQ_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The path with the source root and its slash stripped serves both the skip rule and
            // the message naming where a missing picture was found.
            const QString relative = path.mid(int(qstrlen(ZQ_SOURCE_DIR)) + 1);
            if (skipped.match(relative).hasMatch()) {
                continue;
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // Every occurrence of a literal name is counted, even when the same name appears
            // again.
            for (auto match = named.globalMatch(text); match.hasNext();) {
                const QString name = match.next().captured();
                ++found;
                // QFile::exists on a ":/" path looks in the resource bundle. The reported set
                // makes each missing name appear once, with the first file that named it.
                if (!QFile::exists(name) && !reported.contains(name)) {
                    reported.insert(name);
                    missing << name + QStringLiteral(" (") + relative + ')';
                }
            }
        }
        // If the pattern or the source root matched nothing at all, the test fails rather than
        // passing with nothing checked.
        QVERIFY(found > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The pictures of the button groups light exactly the keys of their
    // state, each where the group's form puts its button.
    void groupPicturesLightTheirKeys_data()
    {
        // Rows carry the group's index into frameGroups(), and each row is named after the group's
        // class.
        QTest::addColumn<int>("group");
        const auto& groups = PushButtonGroupTable::frameGroups();
        for (int i = 0; i < groups.size(); ++i) {
            QTest::newRow(qPrintable(groups[i]->className)) << i;
        }
    }

    void groupPicturesLightTheirKeys()
    {
        QFETCH(int, group);
        const PushButtonGroupTable::FrameGroup& table = *PushButtonGroupTable::frameGroups()[group];
        // Key rectangles are in units of half an image pixel: the probe below doubles their
        // coordinates.
        const QList<QRectF> keys = PushButtonGroupTable::keyRects(table);
        // The picture's index in images is its mask, so mask 0 is the picture with nothing lit.
        for (int mask = 0; mask < table.images.size(); ++mask) {
            const QImage image(QStringLiteral(":/") + PushButtonGroupTable::pictureName(table.set, table.images[mask]));
            QVERIFY(!image.isNull());
            for (int i = 0; i < keys.size(); ++i) {
                // In an exclusive group, picture m lights only key m-1. Otherwise bit i of the
                // mask lights key i: mask 5 (binary 101) lights keys 0 and 2, and in an exclusive
                // group mask 3 lights key 2 alone.
                const bool lit = table.exclusive ? mask == i + 1 : (mask >> i) & 1;
                // The outline of a lit key (the selection bar of a selector row),
                // just inside the left edge of the button's place.
                const QPoint probe(int(keys[i].left() * 2) + (table.exclusive ? 12 : 3), int(keys[i].center().y() * 2));
                const QColor colour = image.pixelColor(probe);
                // Exclusive groups all share one lit colour, while other groups take each key's
                // own lit colour from the table.
                const QColor litColour = table.exclusive ? QColor(0, 211, 127) : QColor::fromRgb(table.keys[i].lit);
                // A pixel counts as lit when each of its red, green and blue values lies within 11
                // of the lit colour.
                const bool looksLit = qAbs(colour.red() - litColour.red()) < 12 &&
                                      qAbs(colour.green() - litColour.green()) < 12 &&
                                      qAbs(colour.blue() - litColour.blue()) < 12;
                // A failure names the mask, the key, and the colour actually found at the probe.
                QVERIFY2(looksLit == lit,
                         qPrintable(QStringLiteral("mask %1, key %2: %3").arg(mask).arg(i).arg(colour.name())));
            }
        }
    }

    // Each picture of a selector lights exactly its state's key, in the grid
    // cell its button covers, and leaves the other keys dark.
    void selectorPicturesLightTheirKeys()
    {
        // Both selector lists are checked alike: the common ones and those of the J57 panel.
        QList<const PushButtonGroupTable::SelectorPicture*> selectors = PushButtonGroupTable::selectorPictures();
        selectors += PushButtonGroupTable::j57PanelSelectors();
        for (const PushButtonGroupTable::SelectorPicture* selector : std::as_const(selectors)) {
            // Each state pairs a picture key with the index of the one key that its picture
            // lights.
            for (const auto& [k, lit] : selector->states) {
                const QString path = QStringLiteral(":/") + PushButtonGroupTable::pictureName(selector->set, k);
                const QImage image(path);
                QVERIFY2(!image.isNull(), qPrintable(path));
                for (int key = 0; key < selector->keys.size(); ++key) {
                    // Unlike the group probe, the cell here is used in image pixels without
                    // doubling, and the probe sits 3 pixels inside its left edge.
                    const QRectF cell = PushButtonGroupTable::selectorKeyRect(*selector, key);
                    const QColor colour = image.pixelColor(QPoint(int(cell.left()) + 3, int(cell.center().y())));
                    const QColor litColour = QColor::fromRgb(selector->keys[key].key.lit);
                    const bool looksLit = qAbs(colour.red() - litColour.red()) < 12 &&
                                          qAbs(colour.green() - litColour.green()) < 12 &&
                                          qAbs(colour.blue() - litColour.blue()) < 12;
                    QVERIFY2(looksLit == (key == lit),
                             qPrintable(QStringLiteral("%1 key %2: %3").arg(path).arg(key).arg(colour.name())));
                    // Nothing is drawn outside the key cells.
                    QCOMPARE(image.pixelColor(QPoint(1, 1)).alpha(), 0);
                }
            }
        }
    }

    // The mixer, loopback and OTG strips' sets look like the older sets when all is off.
    void allOffPicturesAreShared_data()
    {
        // Both columns are set numbers passed to pictureName, each with state 0.
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("older");
        QTest::newRow("19") << 19 << 9;
        QTest::newRow("20") << 20 << 10;
        QTest::newRow("21") << 21 << 1;
        QTest::newRow("22") << 22 << 11;
        QTest::newRow("23") << 23 << 4;
    }

    void allOffPicturesAreShared()
    {
        QFETCH(int, set);
        QFETCH(int, older);
        // The all-off picture of the newer set must equal the older set's all-off picture exactly,
        // pixel for pixel.
        const QImage image(QStringLiteral(":/") + PushButtonGroupTable::pictureName(set, 0));
        QVERIFY(!image.isNull());
        QCOMPARE(image, QImage(QStringLiteral(":/") + PushButtonGroupTable::pictureName(older, 0)));
    }

    // The tinted switch is one colour: only its alpha draws, so every colour
    // the theme gives it shows the same shape.
    void themedSwitchIsOneColour()
    {
        for (const char* path : {SettingsArtTable::kSwitchOff, SettingsArtTable::kSwitchOn}) {
            // Converting to non-premultiplied ARGB32 keeps the RGB of partly transparent pixels
            // unscaled, so masking with 0xFFFFFF gives their real colour.
            const QImage image = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
            QSet<QRgb> colours;
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Only pixels with some alpha are counted, and the set of their colours must
                    // be exactly white.
                    if (qAlpha(image.pixel(x, y)) > 0) {
                        colours.insert(image.pixel(x, y) & 0xFFFFFF);
                        opaque += qAlpha(image.pixel(x, y)) == 255;
                    }
                }
            }
            QCOMPARE(colours, QSet<QRgb>{0xFFFFFF});
            // More than an eighth of the area must be fully opaque, so a nearly empty picture
            // fails; at 80 by 40 pixels that is over 400 opaque pixels.
            QVERIFY(opaque > image.width() * image.height() / 8);
        }
    }

    // The icon named without a suffix loads as the row builders load it.
    void factoryResetIconLoadsWithoutSuffix()
    {
        // The alias without a suffix must load as an icon whose 32 by 32 pixmap matches that of
        // the full name, compared after both are converted to ARGB32.
        const QIcon icon(QString::fromLatin1(SettingsArtTable::kFactoryResetAlias));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 QIcon(QString::fromLatin1(SettingsArtTable::kFactoryReset))
                     .pixmap(QSize(32, 32))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
    }
};

ZQ_TEST_MAIN(tst_Artwork)
#include "tst_Artwork.moc"

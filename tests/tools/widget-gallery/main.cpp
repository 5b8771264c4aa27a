// widget-gallery [--list] [--only FAMILY,...] FOLDER
// Draws every page of the widget gallery into FOLDER, one PNG a picture; with
// --list it only prints the file names it would write. Runs on any Qt
// platform (offscreen too) and keeps its settings in a folder of its own, so
// switching languages never touches the user's settings.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr char kRatioOption[] = "--ratio";
constexpr char kChildMarker[] = "ZQ_GALLERY_RATIO";

struct Options
{
    bool list = false;
    QStringList only;
    QString folder;
    int ratio = 1;
};

bool parse(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--list")) {
            options.list = true;
        } else if (arg == QLatin1String("--only") && i + 1 < argc) {
            options.only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (arg == QLatin1String(kRatioOption) && i + 1 < argc) {
            options.ratio = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (!arg.startsWith(QLatin1String("--")) && options.folder.isEmpty()) {
            options.folder = arg;
        } else {
            return false;
        }
    }
    return options.ratio == 1 || options.ratio == 2;
}

bool selected(const Options& options, const Gallery::Page& page, int ratio)
{
    return page.ratios.contains(ratio) && (options.only.isEmpty() || options.only.contains(page.family));
}

int listShots(const Options& options)
{
    for (int ratio : {1, 2}) {
        for (const Gallery::Page& page : Gallery::pages()) {
            if (selected(options, page, ratio)) {
                for (const QString& shot : page.shots) {
                    std::printf("%s%s.png\n", qPrintable(shot), ratio == 2 ? "@2x" : "");
                }
            }
        }
    }
    return 0;
}

// Renders the pages of one ratio; false when a page wrote other pictures than
// it declares or a file could not be written.
bool renderPages(const Options& options)
{
    bool ok = true;
    for (const Gallery::Page& page : Gallery::pages()) {
        if (!selected(options, page, options.ratio)) {
            continue;
        }
        Gallery::Shooter shooter(options.folder, options.ratio);
        page.render(shooter);
        const QSet<QString> declared(page.shots.cbegin(), page.shots.cend());
        const QSet<QString> written(shooter.written().cbegin(), shooter.written().cend());
        if (shooter.failed() || declared != written || written.size() != shooter.written().size()) {
            for (const QString& name : declared - written) {
                qCritical("widget-gallery // %s did not draw %s", qPrintable(page.family), qPrintable(name));
            }
            for (const QString& name : written - declared) {
                qCritical("widget-gallery // %s drew the undeclared %s", qPrintable(page.family), qPrintable(name));
            }
            if (written.size() != shooter.written().size()) {
                qCritical("widget-gallery // %s drew a picture twice", qPrintable(page.family));
            }
            ok = false;
        }
    }
    return ok;
}

// The ratio-2 pages run in a child whose screen has that ratio.
bool renderDoubleRatio(int argc, char* argv[], const Options& options)
{
    bool any = false;
    for (const Gallery::Page& page : Gallery::pages()) {
        any = any || selected(options, page, 2);
    }
    if (!any) {
        return true;
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    arguments << QLatin1String(kRatioOption) << QStringLiteral("2");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QLatin1String(kChildMarker), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The offscreen platform says at every pop-up that it cannot raise or grab;
// the gallery's output keeps only what matters.
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parse(argc, argv, options) || (options.folder.isEmpty() && !options.list)) {
        std::fprintf(stderr, "usage: widget-gallery [--list] [--only FAMILY,...] FOLDER\n");
        return 2;
    }
    if (options.list) {
        return listShots(options);
    }
    // Private settings for the language switches; a child shares its parent's.
    std::unique_ptr<QTemporaryDir> settings;
    if (qEnvironmentVariableIsEmpty(kChildMarker)) {
        settings = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings->path()));
    }
    qInstallMessageHandler(filterMessages);
    QApplication app(argc, argv);
    if (!QDir().mkpath(options.folder) || !GlobalFont::install(ResourceBundle::applicationFonts())) {
        qCritical("widget-gallery // cannot prepare the folder or the application font");
        return 1;
    }
    bool ok = renderPages(options);
    if (options.ratio == 1) {
        ok = renderDoubleRatio(argc, argv, options) && ok;
    }
    return ok ? 0 : 1;
}

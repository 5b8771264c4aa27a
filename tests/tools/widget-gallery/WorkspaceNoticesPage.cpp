// Gallery page of the workspace notices: the box that says a workspace could
// not be opened (and why) and the one that says changes cannot be saved for
// now, each over a window, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "fields/headers/WorkspaceNotice.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"

#include <QWidget>

#include <memory>

namespace {

const QString kFile = QStringLiteral("ZQ40_Prof_2026-1215-0741-14.ini");

void notices(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        for (const QString& kind : {QStringLiteral("Refused"), QStringLiteral("SaveFailed")}) {
            std::unique_ptr<QWidget> window(Gallery::Shooter::page(900, 600));
            window->show();
            Gallery::Shooter::settle();
            WorkspaceNotice notice(window.get());
            notice.setFont(GlobalFont::font());
            if (kind == QLatin1String("Refused")) {
                notice.showRefused(kFile, SafeFile::Fault::Binary);
            } else {
                notice.showSaveFailed(kFile, SafeFile::Fault::ReadOnly);
            }
            Gallery::Shooter::settle();
            for (MessageBoxS3M1* box : window->findChildren<MessageBoxS3M1*>()) {
                shooter.shoot(QStringLiteral("WorkspaceNotice-%1-%2").arg(kind, language), box);
            }
        }
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("WorkspaceNotices"),
     Gallery::shotNames({QStringLiteral("WorkspaceNotice-Refused"), QStringLiteral("WorkspaceNotice-SaveFailed")}),
     &notices});

} // namespace

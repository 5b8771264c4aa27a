// Gallery page of the workspace notices: the box that says a workspace could
// not be opened (and why: binary data, a failed verification) and the one that
// says changes cannot be saved for now (a folder that cannot be written, a
// read-only file), each over a window, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "fields/headers/WorkspaceNotice.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"

#include <QWidget>

#include <memory>

namespace {

const QString kFile = QStringLiteral("ZQ40_Prof_2026-1215-0741-14.ini");

// Each notice shown, by its picture's name.
const std::pair<QString, SafeFile::Fault> kNotices[] = {
    {QStringLiteral("Refused"), SafeFile::Fault::Binary},
    {QStringLiteral("RefusedUnverified"), SafeFile::Fault::Unverified},
    {QStringLiteral("SaveFailed"), SafeFile::Fault::ReadOnly},
    {QStringLiteral("SaveFailedReadOnlyFile"), SafeFile::Fault::NotWritable},
};

void notices(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        for (const auto& [kind, fault] : kNotices) {
            std::unique_ptr<QWidget> window(Gallery::Shooter::page(900, 600));
            window->show();
            Gallery::Shooter::settle();
            WorkspaceNotice notice(window.get());
            notice.setFont(GlobalFont::font());
            if (kind.startsWith(QLatin1String("Refused"))) {
                notice.showRefused(kFile, fault);
            } else {
                notice.showSaveFailed(kFile, fault);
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
     Gallery::shotNames({QStringLiteral("WorkspaceNotice-Refused"), QStringLiteral("WorkspaceNotice-RefusedUnverified"),
                         QStringLiteral("WorkspaceNotice-SaveFailed"),
                         QStringLiteral("WorkspaceNotice-SaveFailedReadOnlyFile")}),
     &notices});

} // namespace

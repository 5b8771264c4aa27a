#pragma once

#include <QString>
#include <QStringList>

#include <sys/fsuid.h>
#include <unistd.h>

// While it lives, file permissions count for this thread as for an ordinary
// user ("nobody"), also when the tests run as root: root reads a file of
// mode 000 as any other, so a test of a file that cannot be read takes the
// permission checks an ordinary user meets. Only the file system user of
// the calling thread changes; for an ordinary user nothing changes at all.
//
// Every test runs for root and for an ordinary user. A test of a file the
// user may not write makes it read-only and hands it over (handOver): as
// root the file becomes "nobody"'s, as an ordinary user it is the user's own
// already, and either way the user meets the same refusal. A test that needs
// a file of another user (canMakeOtherOwners) runs that case as root only and
// skips it otherwise with kNeedsRoot.
class OrdinaryUser
{
public:
    // The ordinary user that root stands for here, and the other user whose
    // files root can make.
    static constexpr uid_t kNobody = 65534;

    // Why a case that needs another user's file is skipped.
    static constexpr const char* kNeedsRoot = "only root may make a file that belongs to another user";

    OrdinaryUser()
    {
        if (canMakeOtherOwners()) {
            mSwitched = true;
            setfsgid(kNobody);
            setfsuid(kNobody);
        }
    }
    ~OrdinaryUser()
    {
        if (mSwitched) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whether files of another user can be made (chown, lchown): as root.
    static bool canMakeOtherOwners() { return geteuid() == 0; }

    // Whether handOver() can work here: as root, only within the private
    // folders of tests/isolated.sh, whose root is closed to others.
    static bool canHandOver();

    // Makes files and folders the user's own, as an OrdinaryUser sees them:
    // as root each path becomes "nobody"'s and the private folders above it
    // are opened for passing; as an ordinary user they are its own already
    // and nothing changes. False when a step failed.
    static bool handOver(const QStringList& paths);

private:
    bool mSwitched = false;
};

#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

// While it lives, file permissions count for this thread as for an ordinary
// user ("nobody"), also when the tests run as root: root reads a file of
// mode 000 as any other, so a test of a file that cannot be read takes the
// permission checks an ordinary user meets. Only the file system user of
// the calling thread changes; for an ordinary user nothing changes at all.
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
        if (geteuid() == 0) {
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

private:
    static constexpr uid_t kNobody = 65534;
    bool mSwitched = false;
};

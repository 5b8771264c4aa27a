/*
 * Measures the heap in use with mallinfo2 and can run the current program again with glibc's
 * per-thread malloc caches turned off through GLIBC_TUNABLES.
 */
#include "support/HeapInUse.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace HeapInUse {

namespace {
constexpr char kNoThreadCaches[] = "glibc.malloc.tcache_count=0";
} // namespace

bool withoutThreadCaches(char** argv)
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    // When the tunable is already set, the program carries on; this check is what stops it from
    // running itself again and again.
    if (tunables && std::strstr(tunables, kNoThreadCaches)) {
        return true;
    }
    std::string all = kNoThreadCaches;
    if (tunables && *tunables) {
        // Any tunables that are already set are kept, and the new one is appended after a colon.
        all = std::string(tunables) + ':' + all;
    }
    setenv("GLIBC_TUNABLES", all.c_str(), 1);
    // On success execv never returns, so reaching the next line means it failed.
    execv("/proc/self/exe", argv);
    std::perror("HeapInUse::withoutThreadCaches // cannot run the program again");
    return false;
}

double kilobytes()
{
    // Runs the pending deleteLater deletions first, so the objects they free are no longer
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024.0;
}

bool measurable()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

} // namespace HeapInUse

#pragma once

#include "support/TestMain.h"

#include <sys/types.h>

// An X server of the test's own (Xvfb, drawing OpenGL with Mesa's software
// rasteriser) for tests and benchmarks that need a real OpenGL context. Make
// it before the application object: it points DISPLAY at the new server and
// selects the xcb platform. Where Xvfb is missing or does not start, nothing
// changes (the test runs on the offscreen platform, where OpenGL tests skip).
// The server ends with the object.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();

    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool started() const { return mServer > 0; }

private:
    pid_t mServer = -1;
};

// ZQ_TEST_MAIN for tests that draw with OpenGL on a private display.
#define ZQ_GL_TEST_MAIN(TestObject)                                                                                    \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        PrivateDisplay display;                                                                                        \
        ZQ_TEST_SETUP()                                                                                                \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

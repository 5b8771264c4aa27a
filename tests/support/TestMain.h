#pragma once

#include <QtTest/QtTest>

// The start of every test program that shows widgets: the program's own start
// (its bundled font loaded and made the application font) after QTEST_MAIN's,
// so a test measures the texts users see, whatever fonts the machine has.
namespace TestStart {
// Installs the program's application font; false (and a warning) when it
// cannot be loaded.
bool installProgramFont();
} // namespace TestStart

// The statements of that start, inside a main(argc, argv) of a test's own that
// needs more around them (a private display before the application, a child
// mode): QTEST_MAIN's application `app` and the program's font.
#define ZQ_TEST_SETUP()                                                                                                \
    QTEST_MAIN_SETUP()                                                                                                 \
    if (!TestStart::installProgramFont()) {                                                                            \
        return 1;                                                                                                      \
    }

// QTEST_MAIN with the program's font. A test that must set something before
// the application exists (an environment variable) does it in a public
// `static void initMain()`, which runs first.
#define ZQ_TEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, ZQ_TEST_SETUP())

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

#define ZQ_TEST_MAIN(TestObject)                                                                                       \
    QTEST_MAIN_WRAPPER(                                                                                                \
        TestObject, QTEST_MAIN_SETUP() if (!TestStart::installProgramFont()) { return 1; })

#pragma once
// The main function of every test program: test-mode standard paths (nothing touches the real
// config folder), the shipped fonts loaded, then the QtTest run.
//
// Several test classes may share one program (tests/CMakeLists.txt says which), so that they are
// compiled and linked once; each still runs alone in a process of its own, chosen by its name
// (its file's base name) as the program's first argument.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

void prepareTestApplication();

namespace TestProgram {
using Run = int (*)(int argc, char **argv);
// Registers the test class of `file` under the file's base name; true, for a static's value.
bool add(const char *file, Run run);
} // namespace TestProgram

#ifdef TOLLORA_TEST_PROGRAM
#define TOLLORA_TEST_MAIN(TestObject)                                                                                  \
    static const bool tolloraTestRegistered##TestObject = TestProgram::add(__FILE__, [](int argc, char **argv) {     \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    });
#else
#define TOLLORA_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QApplication app(argc, argv);                                                                                  \
        prepareTestApplication();                                                                                      \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
#endif

#pragma once
// The main function of every test program: test-mode standard paths (nothing touches the real
// config folder), the shipped fonts loaded, then the QtTest run.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

void prepareTestApplication();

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

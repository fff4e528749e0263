#pragma once
// Every test file ends with QV_TEST_MAIN (or its GUILESS / APPLESS form) in place of QtTest's
// QTEST_MAIN. Several test files of a folder compile into one program to share the compiler's
// work, so a file registers its test class here instead of defining main(); the program's
// main() (TestMain.cpp) runs the class named by its first argument, or its only one.

#include <QtTest/QtTest>

namespace QvTest {

// A wait for a state is bounded far above what a loaded two-core machine takes: the bound is
// there to end a test that will never get there, never to judge a slow machine. A wait of 0
// ("already true") keeps its meaning.
constexpr int stateWait(int timeout)
{
    return timeout <= 0 ? timeout : (timeout < 120000 ? 120000 : timeout);
}

// What the sanitizer build costs beyond the others: its shadow memory and allocator take about
// three times the memory, its checks several times the time. A bound on what the program takes
// is multiplied by these, so that it holds for the build it runs in.
#if defined(__SANITIZE_ADDRESS__)
constexpr int memoryCost = 3;
constexpr int timeCost = 5;
#elif defined(__SANITIZE_THREAD__)
constexpr int memoryCost = 5;
constexpr int timeCost = 10;
#else
constexpr int memoryCost = 1;
constexpr int timeCost = 1;
#endif

using Runner = int (*)(int argc, char **argv);

// Called before main(); file is the test file's __FILE__, which names its CTest entry.
bool addTest(const char *file, Runner runner);

} // namespace QvTest

// What QTEST_MAIN's main() does, as a function of the test class's file.
#define QV_TEST_RUNNER(TestObject, ...) \
    static int qvTestRun_##TestObject(int argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    static const bool qvTestAdded_##TestObject = QvTest::addTest(__FILE__, qvTestRun_##TestObject);

#define QV_TEST_MAIN(TestObject) QV_TEST_RUNNER(TestObject, QTEST_MAIN_SETUP())
#define QV_TEST_GUILESS_MAIN(TestObject) QV_TEST_RUNNER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QV_TEST_APPLESS_MAIN(TestObject) QV_TEST_RUNNER(TestObject)

// Every QTRY_* wait of the suite, whatever bound it names, goes through stateWait().
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_step = 50; \
    const int qt_test_timeoutValue = QvTest::stateWait(timeout); \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)

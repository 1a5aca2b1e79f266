// The main function of a program shared by several test classes: `program <test> [QtTest
// arguments]` runs the one class registered under <test>, as its own program would.
#include "test_main.h"

#include <QFileInfo>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, TestProgram::Run> &registered()
{
    static std::map<std::string, TestProgram::Run> tests;
    return tests;
}

int listTests(const char *program)
{
    std::fprintf(stderr, "usage: %s <test> [test arguments]\ntests:\n", program);
    for (const auto &[name, run] : registered())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

} // namespace

bool TestProgram::add(const char *file, Run run)
{
    registered()[QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toStdString()] = run;
    return true;
}

int main(int argc, char **argv)
{
    const auto test = argc > 1 ? registered().find(argv[1]) : registered().end();
    if (test == registered().end())
        return listTests(argv[0]);
    // The test sees the program's name followed by its own arguments.
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = int(args.size());
    args.push_back(nullptr);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(count, args.data());
    prepareTestApplication();
    return test->second(count, args.data());
}

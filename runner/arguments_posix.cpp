#include "arguments.h"

#include <QString>

std::vector<std::string> readArguments(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // argv is in the locale's encoding (UTF-8 on any current Linux).
        const QString argument = argv[i] ? QString::fromLocal8Bit(argv[i]) : QString();
        arguments.push_back(argument.contains(QChar::ReplacementCharacter) ? std::string() : argument.toStdString());
    }
    return arguments;
}

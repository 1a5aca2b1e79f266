#pragma once

#include <string>
#include <vector>

// The command-line arguments after the program name, each as UTF-8. An argument that cannot
// be converted becomes an empty string.
std::vector<std::string> readArguments(int argc, char **argv);

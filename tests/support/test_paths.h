#pragma once
// Where the checkout and the build keep what tests and tools read at run time. The paths are
// compiled into test_paths.cpp alone, so every other file compiles alike in any clone and the
// compile cache serves them all.

#include <QString>

namespace TestPaths {
QString assets();      // the checkout's assets folder (fonts, pictures)
QString demoData();    // the demo service's sample data in the checkout
QString jsDir();       // the script client and its packages
QString binDir();      // where the build puts the programs
QString shotsDir();    // where pictures for review are written
QString demoService(); // the demo-service program
QString sentenceCases(); // the history sentences' cases, one JSON file a family
QString formCases();     // the books' printed forms as their expected dumps
} // namespace TestPaths

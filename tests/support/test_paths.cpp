/*
 * Turns path macros from the build into strings. Each macro must expand to a string literal, since
 * QStringLiteral takes nothing else, and an undefined one stops the compile.
 */
#include "test_paths.h"

QString TestPaths::assets() { return QStringLiteral(TOLLORA_SOURCE_ASSETS); }
QString TestPaths::demoData() { return QStringLiteral(TOLLORA_DEMO_DATA); }
QString TestPaths::jsDir() { return QStringLiteral(TOLLORA_JS_DIR); }
QString TestPaths::binDir() { return QStringLiteral(TOLLORA_BIN_DIR); }
QString TestPaths::shotsDir() { return QStringLiteral(TOLLORA_SHOTS_DIR); }
QString TestPaths::demoService() { return QStringLiteral(TOLLORA_DEMO_SERVICE); }
QString TestPaths::sentenceCases() { return QStringLiteral(TOLLORA_SENTENCE_CASES); }
QString TestPaths::formCases() { return QStringLiteral(TOLLORA_FORM_CASES); }

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <string>

namespace corvant {

// What both programs' command lines share.

// The folder of the running executable, links resolved (as the application would say it).
std::string ExecutableDir(const char* argv0);

// The parser's complaint as one lower-case clause without a full stop, like every other
// complaint of the programs: "unknown option '--colour'", "missing value after '--zip'".
QString ParserError(const QCommandLineParser& parser);

}  // namespace corvant

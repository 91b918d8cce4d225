#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zandvonk {

// Exit codes of the command line: the game itself takes no arguments.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitBadArgument = 2;

// What the command line asks for. No exit code means: start the game.
struct CommandLineOutcome {
    std::optional<int> exitCode;
    QString out;  // for standard output
    QString err;  // for standard error
};

// Reads the arguments (the program name first). "--version" and "--help"
// answer on standard output and exit 0; anything else is refused with the
// usage on standard error and exit code 2. Needs no application object, so
// it works without a display.
CommandLineOutcome ReadCommandLine(const QStringList& arguments);

// ReadCommandLine on main's arguments, printing what it says. Returns the
// exit code when the program should end without opening a window.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace zandvonk

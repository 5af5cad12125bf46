#pragma once

#include <iosfwd>
#include <string>

namespace wk {

class Playtest;

// Runs one command a line; blank lines and those that begin with '#' are passed over. Throws PlaytestError, with the
// line, at the first command that fails.
void RunScript(Playtest& game, std::istream& script, std::ostream& output);

// The commands, for --help.
std::string ScriptHelp();

}  // namespace wk

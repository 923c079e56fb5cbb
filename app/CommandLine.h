#pragma once

// True when the arguments ask for something the command line answers without a window: --help,
// --version, --print or --append.
bool WantsCommandLine(int argc, char** argv);

// Answers those arguments on the terminal, without a display: the texts go to standard output or
// into the configuration file, errors to standard error. Returns the exit status.
int RunCommandLine(int argc, char** argv);

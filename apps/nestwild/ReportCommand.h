#pragma once

#include "Options.h"

// `nestwild --report DIR ...`: the economy report, with the options of this
// command line. Answers the process exit status.
int RunReportCommand(const Options& options, const std::vector<std::string>& arguments);

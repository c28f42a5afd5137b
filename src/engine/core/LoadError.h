#pragma once

#include <string>

namespace engine {

// Bad authored data, as a value: the file, the place in it and what was expected.
struct LoadError {
    std::string file;
    // A JSON pointer ("/objects/0/components/1/_speed"); empty for the whole file.
    std::string pointer;
    std::string message;
    // Set (from 1) for text that is not JSON at all, where no pointer exists yet.
    int line = 0;
    int column = 0;

    // One line: "<file>: <pointer>: <message>", or "<file>:<line>:<column>: <message>";
    // the message alone when no file is concerned. Control characters that came
    // with authored text are written as escapes ("\\n"), so it stays one line.
    std::string Text() const;
};

} // namespace engine

#pragma once

#include "engine/base/Result.h"

#include <string>

namespace engine {

// A linked vertex + fragment shader pair. Compile and link errors are programming
// errors in our own shader text: Create answers them as its error, with the log.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    Result<void, std::string> Create(const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return _program; }

private:
    unsigned _program = 0;
};

} // namespace engine

/*
 * Builds a GL program from vertex and fragment source and reports failures with the driver's log.
 * Compile makes each stage; Create links them and keeps just the program's name, which Use and
 * Uniform rely on. A name of 0 means there is no program. Creation, use and deletion need a
 * current GL context.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

// GL's reported length counts the final null and is 0 without a log. The buffer has at least one
// zeroed byte, so that case gives an empty string.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// On success the caller owns the shader and must delete it; on failure it is deleted here, after
// its log was read.
Result<GLuint, std::string> Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Failure failure(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " shader: " + ShaderLog(shader));
        glDeleteShader(shader);
        return failure;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

Result<void, std::string> GlProgram::Create(const char* vertexSource, const char* fragmentSource) {
    Result<GLuint, std::string> compiledVertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!compiledVertex) {
        return Failure(std::move(compiledVertex).Error());
    }
    const GLuint vertex = *compiledVertex;
    Result<GLuint, std::string> compiledFragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!compiledFragment) {
        // The vertex stage already compiled, so this early return must release it.
        glDeleteShader(vertex);
        return Failure(std::move(compiledFragment).Error());
    }
    const GLuint fragment = *compiledFragment;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Deleting an attached shader just marks it; GL frees it once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(_program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        glDeleteProgram(_program);
        // Back to 0 so that the destructor does not delete the name again.
        _program = 0;
        return Failure(std::string("shader link: ") + text.data());
    }
    return {};
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

// Gives -1 for a name the linked program does not use; GL ignores uniform writes to -1.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

} // namespace engine

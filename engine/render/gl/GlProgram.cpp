/*
 * Compiles a vertex and a fragment stage behind a dialect header and links them. The new program
 * replaces the held one only after both steps succeed, so a failed build leaves an earlier program
 * usable. The setters look up a uniform by name on each call and write to the program in use, so
 * use must come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// Compiles one stage; 0 with the driver's log in error.
GLuint compileStage(GLenum stage, const std::string& text, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    // OpenGL copies the text here, so the pointer need not outlive the call.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// The version line has to come before the rest of the shader, so this goes in front of the body.
// ES fragment shaders have no default precision for floats or shadow samplers, hence the extra
// lines.
std::string shaderHeader(ShaderDialect dialect) {
    if (dialect == ShaderDialect::Es300)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

GlProgram::~GlProgram() {
    if (id_)
        glDeleteProgram(id_);
}

bool GlProgram::build(const ShaderSource& source, ShaderDialect dialect, std::string& error) {
    const std::string header = shaderHeader(dialect);
    std::string why;
    GLuint vertex = compileStage(GL_VERTEX_SHADER, header + source.vertex, why);
    // Skipped when the vertex stage failed, so its log stays in the message.
    GLuint fragment = vertex ? compileStage(GL_FRAGMENT_SHADER, header + source.fragment, why) : 0;
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        error = std::string("the ") + source.name + " shader does not compile: " + why;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached stages are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("the ") + source.name + " shader does not link: " + log;
        glDeleteProgram(program);
        return false;
    }
    if (id_)
        glDeleteProgram(id_);
    id_ = program;
    return true;
}

void GlProgram::use() const {
    glUseProgram(id_);
}

// Gives -1 for a name the program lacks; glUniform calls skip that silently, so a misspelt name
// raises no error.
int GlProgram::location(const char* name) const {
    return glGetUniformLocation(id_, name);
}

void GlProgram::set(const char* name, float value) const {
    glUniform1f(location(name), value);
}

void GlProgram::set(const char* name, const Vec3& value) const {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}

void GlProgram::set(const char* name, const Vec4& value) const {
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}

void GlProgram::set(const char* name, const Mat4& value) const {
    // glm stores matrices column by column as OpenGL expects, so no transpose is asked for.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::setSampler(const char* name, int unit) const {
    glUniform1i(location(name), unit);
}

}  // namespace engine::gl

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

/// Which shading language a program is built for.
enum class ShaderDialect { Desktop330, Es300 };

/// The version header that makes a shader body compile for a dialect.
std::string shaderHeader(ShaderDialect dialect);

/// A linked shader program (needs a current GL context).
class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Compiles and links a source; false with the driver's log (named) in error.
    bool build(const ShaderSource& source, ShaderDialect dialect, std::string& error);
    /// Makes it the program in use.
    void use() const;
    /// True once built.
    explicit operator bool() const { return id_ != 0; }

    /// Uniform setters (a uniform the driver optimised away is ignored).
    void set(const char* name, float value) const;
    void set(const char* name, const Vec3& value) const;
    void set(const char* name, const Vec4& value) const;
    void set(const char* name, const Mat4& value) const;
    void setSampler(const char* name, int unit) const;

  private:
    int location(const char* name) const;
    unsigned id_ = 0;
};

}  // namespace engine::gl

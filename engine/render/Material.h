#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

/// A shader program with its uniforms.
///
/// A vertex shader gets the attributes a_position (vec2, location 0), a_color (vec4, premultiplied, 1) and a_texCoord
/// (vec2, 2), and the uniform u_projection (mat4). The standard one passes on v_color and v_texCoord. A fragment shader
/// finds the sprite's picture in u_texture; what it reads and writes is premultiplied.
class Material final {
public:
    /// An `Rgb`-like triple, for a vec3 uniform.
    struct Triple {
        float r, g, b;
    };
    using Uniform = std::variant<int, float, Triple, ColorF, TexturePtr>;

    /// Each logs the reason and gives null when a file is missing or a shader does not compile.
    static std::shared_ptr<Material> fromSource(const std::string& vertex, const std::string& fragment);
    static std::shared_ptr<Material> fromFragment(const std::string& fragment);
    static std::shared_ptr<Material> fromFiles(const std::string& vertexFile, const std::string& fragmentFile);

    explicit Material(unsigned program);
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    ~Material();

    void set(const std::string& uniform, Uniform value);
    void use(const float* projection) const;

private:
    unsigned m_program;
    int m_context;
    std::map<std::string, Uniform> m_uniforms;
};

using MaterialPtr = std::shared_ptr<Material>;

/// The pending GL error, or 0.
unsigned takeGlError();

} // namespace engine

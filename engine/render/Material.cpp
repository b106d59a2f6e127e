/*
 * Builds shader programs and makes them current with their uniforms. The factories all end in
 * fromSource(), which compiles both shaders and links them. set() only stores a value; use() sends
 * every stored one to GL, so a change shows from the next use() on.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Gl.h"

#include <array>

namespace engine {
namespace {

// The attribute names must match those bound in link(), and a fragment shader must declare the
// varyings alike.
constexpr const char* kStandardVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

using InfoLog = std::array<char, 1024>;

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        logError(std::string("a shader does not compile: ") + log.data());
    }
    // An attached shader is only marked here and goes with its program; one that failed goes at
    // once.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Bound locations count only from the next link, so this comes before it.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        logError(std::string("a shader program does not link: ") + log.data());
    }
    return linked;
}

// One setter serves all uniforms of a use(), so that each texture gets a unit of its own: the
// first 1, the second 2.
struct UniformSetter {
    // GL ignores a value for location -1, which is what a name unknown to the shader gets.
    GLint location = -1;
    /// Unit 0 is the sprite's own picture.
    GLint lastTextureUnit = 0;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Material::Triple value) const { glUniform3f(location, value.r, value.g, value.b); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const TexturePtr& texture) {
        // Takes no unit and leaves the uniform as it was.
        if (!texture)
            return;
        glActiveTexture(GL_TEXTURE0 + ++lastTextureUnit);
        texture->bind(Filter::Linear);
        // Later binds expect unit 0 to be active, for the sprite's picture.
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, lastTextureUnit);
    }
};

} // namespace

Material::Material(unsigned program) : m_program(program), m_context(glGeneration()) {}

Material::~Material() {
    // In a newer context the same number could belong to another program.
    if (m_context == glGeneration())
        glDeleteProgram(m_program);
}

MaterialPtr Material::fromSource(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    // Owns the program before anything can fail, so a failed build deletes it on return.
    auto material = std::make_shared<Material>(program);
    const bool built = attachShader(program, GL_VERTEX_SHADER, vertex) &&
                       attachShader(program, GL_FRAGMENT_SHADER, fragment) && link(program);
    return built ? material : nullptr;
}

MaterialPtr Material::fromFragment(const std::string& fragment) {
    return fromSource(kStandardVertexShader, fragment);
}

MaterialPtr Material::fromFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    const auto vertex = files().readText(vertexFile);
    const auto fragment = files().readText(fragmentFile);
    return vertex && fragment ? fromSource(*vertex, *fragment) : nullptr;
}

void Material::set(const std::string& uniform, Uniform value) {
    // A shader's coordinates from 0 to 1 must span the whole picture, not just a stored part of
    // it.
    if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture)
        (*texture)->keepMargins();
    m_uniforms[uniform] = std::move(value);
}

void Material::use(const float* projection) const {
    // Must come first, since glUniform calls go to the current program. Unless set() names
    // u_texture, it keeps the 0 that linking gave it, which is the sprite's unit.
    glUseProgram(m_program);
    glUniformMatrix4fv(glGetUniformLocation(m_program, "u_projection"), 1, GL_FALSE, projection);
    UniformSetter setter;
    for (const auto& [name, value] : m_uniforms) {
        setter.location = glGetUniformLocation(m_program, name.c_str());
        std::visit(setter, value);
    }
}

unsigned takeGlError() {
    return glGetError();
}

} // namespace engine

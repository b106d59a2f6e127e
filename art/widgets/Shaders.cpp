/*
 * Writes the game's GLSL sources into the studio as files under shader/. A fragment shader is
 * joined from three texts: an opening with the shared helpers, a body that defines `shade`, and a
 * closing whose main calls it. Colour is divided by its alpha on reading, changed by `shade`, and
 * multiplied by alpha again on output. The order of the texts matters, because GLSL needs a
 * function declared before its use.
 */
#include "art/core/Studio.h"

namespace art {
namespace {

// Positions go through the projection alone, so vertices must arrive with their node's transform
// already applied. The two varyings must keep the names and types that kOpening declares, or the
// program does not link.
constexpr const char* kVertexShader = R"(attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

/// Every fragment shader is this around its own `shade`, which works in straight alpha.
constexpr const char* kOpening = R"(precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

vec4 texel(sampler2D picture) {
    vec4 color = texture2D(picture, v_texCoord);
    return vec4(color.rgb / max(color.a, 0.001), color.a);
}

// Middle grey gives the dye itself, lighter is shine and darker is shadow.
vec3 dyed(vec3 base, vec3 dye) {
    return mix(2.0 * base * dye, 1.0 - 2.0 * (1.0 - base) * (1.0 - dye), step(0.5, base));
}
)";

// The vertex colour multiplies a premultiplied result, so it must be premultiplied too: fading
// white to half takes (0.5, 0.5, 0.5, 0.5), not (1, 1, 1, 0.5).
constexpr const char* kClosing = R"(
void main() {
    vec4 color = shade(texel(u_texture));
    gl_FragColor = v_color * vec4(color.rgb * color.a, color.a);
}
)";

// The dye runs along the texture's v: at 0 it is color1, at 0.25 three quarters of it, at 1
// color2. The dye's alpha also thins the piece.
constexpr const char* kGradient = R"(
uniform vec4 color1;
uniform vec4 color2;

vec4 shade(vec4 base) {
    vec4 dye = mix(color1, color2, v_texCoord.y);
    return vec4(dyed(base.rgb, dye.rgb), base.a * dye.a);
}
)";

// The weights add up to 1, so white stays white and pure green turns into a grey of 0.587.
constexpr const char* kGray = R"(
vec4 shade(vec4 base) {
    return vec4(vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114))), base.a);
}
)";

// With a dye channel of 0.8, a base of 0.25 gives 0.4, 0.5 gives 0.8 and 0.75 gives 0.9.
constexpr const char* kColorOverlay = R"(
uniform vec3 b_color;

vec4 shade(vec4 base) {
    return vec4(dyed(base.rgb, b_color), base.a);
}
)";

// The pattern is read at the garment's own texture coordinates. Its alpha sets how much it dyes,
// and the outline stays that of the base.
constexpr const char* kTextureOverlay = R"(
uniform sampler2D overlay_texture;

vec4 shade(vec4 base) {
    vec4 pattern = texel(overlay_texture);
    return vec4(mix(base.rgb, dyed(base.rgb, pattern.rgb), pattern.a), base.a);
}
)";

// The retouch covers the dyed cloth instead of dyeing it. Its strength is the product of both
// alphas, so 0.5 and 0.5 replace a quarter of the colour.
constexpr const char* kShadedClothes = R"(
uniform vec3 b_color;
uniform vec4 alpha_color;
uniform sampler2D runse_texture;

vec4 shade(vec4 base) {
    vec4 retouch = texel(runse_texture);
    return vec4(mix(dyed(base.rgb, b_color), retouch.rgb * alpha_color.rgb, retouch.a * alpha_color.a), base.a);
}
)";

/// Up to four masks, each dyeing its part of the garment.
std::string layeredClothes() {
    std::string uniforms = "\nuniform int texNum;\n";
    std::string layers;
    for (int slot = 0; slot < 4; ++slot) {
        // Each # takes the next argument, so there must be as many slots passed as marks in the
        // text.
        uniforms += numbered("uniform sampler2D txtInfo#_texture;\n"
                             "uniform vec4 txtInfo#_alpha_color;\n"
                             "uniform vec4 txtInfo#_blend_color;\n",
                             slot, slot, slot);
        // The dot product picks the mask's channel: weights of (1, 0, 0, 0) read red alone.
        // Several weights can add up to more than 1, and without the cap mix would overshoot the
        // dye. Each layer dyes the base, not the colour so far, so where masks overlap the later
        // one covers the earlier.
        layers += numbered("    if (texNum > #)\n"
                           "        color = mix(color, dyed(base.rgb, txtInfo#_blend_color.rgb),\n"
                           "                    min(dot(texel(txtInfo#_texture), txtInfo#_alpha_color), 1.0));\n",
                           slot, slot, slot, slot);
    }
    return uniforms + "\nvec4 shade(vec4 base) {\n    vec3 color = base.rgb;\n" + layers +
           "    return vec4(color, base.a);\n}\n";
}

void addShaders(Studio& studio) {
    const auto fragment = [&studio](const std::string& name, const std::string& shade) {
        // The maker holds its own copy of `shade`, because the reference is gone once `fragment`
        // returns.
        studio.file("shader/" + name + ".fsh", [shade] { return kOpening + shade + kClosing; });
    };
    studio.file("shader/common.vsh", [] { return kVertexShader; });
    fragment("textureGradient", kGradient);
    fragment("gray", kGray);
    fragment("colorOverlay", kColorOverlay);
    fragment("textureOverlay", kTextureOverlay);
    fragment("clothes_normal", layeredClothes());
    fragment("clothes_runse2", kShadedClothes);
}

const Assets kAssets(addShaders);

} // namespace
} // namespace art

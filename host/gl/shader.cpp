/*
 * Compiles one GL program for a set of features and fills its uniforms for a draw.
 * `ShaderFeatures` boils a material down to switches, which become `#define` lines ahead of the
 * shared sources. `Stage` holds what depends on the camera alone, and `use` joins it to the draw's
 * own matrix. `use` leaves the program current but binds no textures.
 */
#include "host/gl/shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

#include "host/gl/shader_source.h"

namespace {

constexpr float kFrontmost = -0.999f;  // a depth just inside the near plane

// Each switch is defined, as 0 or 1, because GLSL ES does not take an undefined name in `#if` for
// 0. The version must stay the very first thing in the source.
std::string preamble(ShaderFeatures features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    const auto define = [&](const char* name, bool on) {
        text += std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    };
    // Glass turns LIT on too, since its own block uses the `rim` and `shine` worked out there.
    define("LIT", features.shading == Shading::Lit || features.shading == Shading::Glass);
    define("GLASS", features.shading == Shading::Glass);
    define("UNLIT", features.shading == Shading::Unlit);
    define("BLENDED", features.blended);
    define("TEXTURED", features.textured);
    define("MASKED", features.masked);
    define("CUTOUT", features.cutout);
    return text;
}

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(ShaderFeatures features) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, preamble(features) + kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, preamble(features) + kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
    return program;
}

// The matrix that gives the way from a point to `target`.
Mat4 towards(Vec3 target) { return glm::scale(glm::translate(Mat4(1), target), Vec3(-1)); }

void set_matrix(GLint location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]); }

}  // namespace

// `textured` reads `shading` and `blended`, so both must stay declared before it. Without a
// texture it is false for glass and for opaque lit materials, but true for blended lit ones.
ShaderFeatures::ShaderFeatures(const Material& material)
    : shading(material.shading),
      blended(material.blend != Blend::Opaque),
      textured(material.texture || !(shading == Shading::Glass || (shading == Shading::Lit && !blended))),
      masked(material.mask),
      cutout(material.cutoff > 0) {}

Stage::Stage(const View& view) : world_to_clip(view.projection * view.world_to_camera) {
    const Mat4 camera = glm::inverse(view.world_to_camera);
    const Vec3 level_right(camera[0].x, 0, camera[0].z);
    // A camera rolled onto its side has almost no level part in its right axis, and normalising
    // that would divide by nearly zero.
    const Vec3 right = glm::length(level_right) > 1e-3f ? glm::normalize(level_right) : Vec3(1, 0, 0);
    world_to_stage = glm::transpose(glm::mat3(right, kUp, -glm::cross(right, kUp)));
    // An orthographic camera looks at every point from the same side.
    const Mat4 from_any_point(Vec4(0), Vec4(0), Vec4(0), -camera[2]);
    world_to_eye = Mat4(world_to_stage) * (view.is_orthographic() ? from_any_point : towards(camera[3]));
}

// `program_` is declared ahead of the locations, so it is linked before they are looked up. A
// uniform that this variant does not use gets -1, which `glUniform` calls ignore, so `use` needs
// no checks.
Shader::Shader(ShaderFeatures features) : program_(link(features)) {
    glUseProgram(program_);
    glUniform1i(uniform("picture"), kPictureUnit);
    glUniform1i(uniform("mask"), kMaskUnit);
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use(const Stage& stage, const Draw& draw, Vec2 picture_scale, Vec2 mask_scale) const {
    const Material& material = draw.material;
    glUseProgram(program_);
    Mat4 model_to_clip = stage.world_to_clip * draw.matrix;
    if (draw.on_top) {
        // Depth is z / w, so a z row that is a multiple of the w row puts every vertex at -0.999:
        // w = 5 gives z = -4.995. The place on screen stays the same.
        for (int column = 0; column < 4; ++column) model_to_clip[column].z = kFrontmost * model_to_clip[column].w;
    }
    set_matrix(model_to_clip_, model_to_clip);
    glUniform4fv(tint_, 1, &material.color.r);
    const Vec4 tiling_and_offset(material.tiling * picture_scale, material.offset * picture_scale);
    glUniform4fv(tiling_and_offset_, 1, &tiling_and_offset.x);
    glUniform2fv(mask_scale_, 1, &mask_scale.x);
    glUniform2f(white_and_gloss_, material.vertex_colors ? 0 : 1, material.gloss);
    glUniform2f(cutoff_and_cover_, material.cutoff, material.blend == Blend::Additive ? 0 : 1);
    if (material.shading == Shading::Unlit) return;

    const glm::mat3 normal_to_stage = stage.world_to_stage * normal_matrix(draw.matrix);
    glUniformMatrix3fv(normal_to_stage_, 1, GL_FALSE, &normal_to_stage[0][0]);
    set_matrix(model_to_eye_, stage.world_to_eye * draw.matrix);
    // Read from the right: into the world, then the way to the lamp, then into stage space in
    // units of the range. A point 3 away from a lamp of range 6 gets a length of 0.5.
    set_matrix(model_to_lamp_,
               Mat4(stage.world_to_stage / draw.lamp.range) * towards(draw.lamp.position) * draw.matrix);
    glUniform3fv(lamp_glow_, 1, &draw.lamp.glow.r);
}

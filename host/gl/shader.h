#pragma once

#include <GLES3/gl3.h>

#include <compare>

#include "engine/render/frame.h"

// What a material needs of its shader. Each combination is compiled apart, so that none pays for another's features.
struct ShaderFeatures {
    explicit ShaderFeatures(const Material& material);
    auto operator<=>(const ShaderFeatures&) const = default;

    Shading shading;
    bool blended;
    bool textured;  // the rarer untextured materials read a white picture instead of having shaders of their own
    bool masked;
    bool cutout;
};

// What the shaders need to know of a view's camera.
struct Stage {
    explicit Stage(const View& view);

    Mat4 world_to_clip;
    glm::mat3 world_to_stage;
    Mat4 world_to_eye;
};

class Shader {
public:
    static constexpr int kPictureUnit = 0;
    static constexpr int kMaskUnit = 1;

    // Throws std::runtime_error if the driver refuses it.
    explicit Shader(ShaderFeatures features);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The scales are the textures' `uv_scale`.
    void use(const Stage& stage, const Draw& draw, Vec2 picture_scale, Vec2 mask_scale) const;

private:
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_;
    GLint model_to_clip_ = uniform("model_to_clip");
    GLint model_to_eye_ = uniform("model_to_eye");
    GLint model_to_lamp_ = uniform("model_to_lamp");
    GLint normal_to_stage_ = uniform("normal_to_stage");
    GLint tint_ = uniform("tint");
    GLint tiling_and_offset_ = uniform("tiling_and_offset");
    GLint mask_scale_ = uniform("mask_scale");
    GLint white_and_gloss_ = uniform("white_and_gloss");
    GLint lamp_glow_ = uniform("lamp_glow");
    GLint cutoff_and_cover_ = uniform("cutoff_and_cover");
};

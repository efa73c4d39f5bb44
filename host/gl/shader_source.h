// The one pair of shaders. `Shader` puts the version and the feature switches in front of them.
//
// Colours are shaded straight in sRGB. Directions are in stage space, which turns with the camera but stays level:
// x right, y up, z towards the viewer. That is how every station comes to be lit from its upper front left.
#pragma once

// Places each vertex and hands directions, colour and texture coordinates to the fragment shader,
// which turns them into a pixel. Both bodies rely on the switches being defined, and the varyings
// for light exist in both only when UNLIT is 0. Uniform names must match the strings in `Shader`,
// or their values are silently dropped. The 1e-12 lets a zero normal come out as straight up
// instead of dividing by zero. `v_lamp.w` is clamped only per pixel: a surface side-on to the lamp
// gets 0.6, one facing it from a tenth of its range 1.0.
inline constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 color;
layout(location = 4) in vec2 openness_and_gloss;
layout(location = 5) in float alpha;

uniform mat4 model_to_clip;
uniform mat4 model_to_eye;   // gives the way from a vertex to the eye, in stage space
uniform mat4 model_to_lamp;  // gives the way from a vertex to the lamp, in stage space and lamp ranges
uniform mat3 normal_to_stage;
uniform vec4 tint;
uniform vec4 tiling_and_offset;
uniform vec2 mask_scale;
uniform vec2 white_and_gloss;  // x is 1 to ignore the vertex colour; y from 0 up replaces the vertex's gloss

invariant gl_Position;  // layers of different materials must agree on depth
out vec4 v_color;
out vec4 v_uv;      // the texture's, then the mask's
out vec4 v_normal;  // w: openness
out vec4 v_eye;     // w: gloss
out vec4 v_lamp;    // w: how squarely the surface faces the lamp

void main() {
    vec4 point = vec4(position, 1.0);
    gl_Position = model_to_clip * point;
    v_color = vec4(mix(color, vec3(1.0), white_and_gloss.x), alpha) * tint;
    v_uv = vec4(uv * tiling_and_offset.xy + tiling_and_offset.zw, uv * mask_scale);
#if !UNLIT
    vec3 n = normalize(normal_to_stage * normal + vec3(0.0, 1e-12, 0.0));
    v_normal = vec4(n, openness_and_gloss.x);
    v_eye = vec4(normalize((model_to_eye * point).xyz), white_and_gloss.y < 0.0 ? openness_and_gloss.y : white_and_gloss.y);
    vec3 to_lamp = (model_to_lamp * point).xyz;
    v_lamp = vec4(to_lamp, dot(n, to_lamp) * 4.0 + 0.6);
#endif
}
)";

// Texels count as premultiplied. Blended and cutout variants divide the alpha out again, so (0.5,
// 0, 0, 0.5) becomes full red at half alpha; opaque ones lay the texel over white, giving (1, 0.5,
// 0.5). Texture and mask must both have scaled alpha before the cutoff test. The lamp's glow falls
// to nothing at its range: at half of it, `reach` is 0.75 and counts squared, as 0.5625. The
// `sheen` steps raise `facing` to the powers 2, 4, 8 and finally 24. A blended result is
// premultiplied once more, and a cover of 0 then clears its alpha but keeps its colour.
inline constexpr const char* kFragmentShader = R"(
in vec4 v_color;
in vec4 v_uv;
#if !UNLIT
in vec4 v_normal;
in vec4 v_eye;
in vec4 v_lamp;
#endif

uniform sampler2D picture;
uniform sampler2D mask;
uniform vec3 lamp_glow;
uniform vec2 cutoff_and_cover;  // y is 0 for additive blending, otherwise 1

out vec4 result;

const float kSharpen = -0.55;  // keeps the full-size picture until it is shrunk by more than half
const vec3 kKeyLight = vec3(-0.4202, 0.6876, 0.5921);
const vec3 kBounceLight = vec3(0.62, -0.62, 0.48);
const vec3 kSideGlint = vec3(0.74, 0.34, 0.58);

void main() {
    vec3 base = v_color.rgb;
    float alpha = v_color.a;
#if TEXTURED
    vec4 texel = texture(picture, v_uv.xy, kSharpen);
#if BLENDED || CUTOUT
    base *= texel.rgb / max(texel.a, 0.002);
    alpha *= texel.a;
#else
    base *= texel.rgb + (1.0 - texel.a);
#endif
#endif
#if MASKED
    alpha *= texture(mask, v_uv.zw).a;
#endif
#if CUTOUT
    if (alpha < cutoff_and_cover.x) discard;
#endif

    vec3 color = base;
#if LIT
    vec3 n = normalize(gl_FrontFacing ? v_normal.xyz : -v_normal.xyz);
    // The shaded side is the colour multiplied by itself, so it grows richer instead of greyer.
    vec3 shaded = base * mix(base, vec3(1.0), 0.62) * vec3(0.89, 0.82, 0.86);
    color = mix(shaded, base * vec3(1.02, 1.01, 0.99) + 0.01, smoothstep(-0.3, 0.92, dot(n, kKeyLight)));
    color += base * vec3(0.11, 0.075, 0.05) * max(dot(n, kBounceLight), 0.0);
#endif
#if !UNLIT
    float openness = v_normal.w;
    color *= mix(mix(base, vec3(1.0), 0.35) * vec3(0.8, 0.63, 0.62), vec3(1.0), openness);
    float reach = max(1.0 - dot(v_lamp.xyz, v_lamp.xyz), 0.0);
    color += (base * 0.6 + 0.4) * lamp_glow * (reach * reach * clamp(v_lamp.w, 0.0, 1.0));
#endif
#if LIT
    float gloss = v_eye.w;
    float rim = 1.0 - clamp(dot(n, v_eye.xyz), 0.0, 1.0);
    rim = rim * rim * rim;
    color = mix(color, vec3(1.0, 0.98, 0.96), rim * (0.16 + 0.26 * gloss) * openness * (0.65 + 0.35 * n.x));

    float facing = max(dot(n, normalize(kKeyLight + v_eye.xyz)), 0.0);
    float sheen = facing * facing;
    sheen *= sheen;
    sheen *= sheen;
    sheen *= sheen * sheen;
    float glints = smoothstep(0.979, 0.994, facing) * 0.78 + smoothstep(0.965, 0.992, dot(n, kSideGlint)) * 0.17;
    float shine = sheen * 0.17 * min(gloss * 2.5, 1.0) + glints * gloss * gloss;
    color = mix(color, vec3(1.0), min(shine * openness, 1.0));
#endif
#if GLASS
    color = mix(color, vec3(1.0), 0.4);
    alpha *= clamp(0.16 + rim * 1.3 + shine, 0.0, 0.9);
#endif

#if BLENDED
    alpha = min(alpha, 1.0);
    result = vec4(min(color, 1.0) * alpha, alpha * cutoff_and_cover.y);
#else
    result = vec4(color, 1.0);
#endif
}
)";

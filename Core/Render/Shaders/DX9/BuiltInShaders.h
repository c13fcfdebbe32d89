/*
 * Holds the HLSL texts of the built-in shaders. ShaderImplDX9 compiles them by the entry points
 * `vertex_shader` and `pixel_shader`, and Shader and ShaderTextured look up `Proj` and
 * `TextureSampler` by name, so a rename has to be made on both sides.
 */
#pragma once

#include <string_view>

namespace render::hlsl {

// The position is a row vector on the left of `mul`, so a translation sits in the fourth row of
// `Proj`; w = 1 makes it take effect.
inline constexpr std::string_view kGeometryVertex = R"(
float4x4 Proj;

struct Output {
    float4 position : POSITION;
    float4 color : COLOR0;
};

Output vertex_shader(float3 position : POSITION, float4 color : COLOR0) {
    Output output;
    output.position = mul(float4(position, 1), Proj);
    output.color = color;
    return output;
}
)";

inline constexpr std::string_view kGeometryPixel = R"(
float4 pixel_shader(float4 color : COLOR0) : COLOR {
    return color;
}
)";

/// Serves both textured shaders. The tint is the green and the blue of the specular colour: the weights of the draw
/// colour and of the picture.
inline constexpr std::string_view kTexturedVertex = R"(
float4x4 Proj;

struct Input {
    float4 position : POSITION;
    float4 color : COLOR0;
    float4 specular : COLOR1;
    float2 uv : TEXCOORD0;
};

struct Output {
    float4 position : POSITION;
    float4 color : COLOR0;
    float2 uv : TEXCOORD0;
    float2 tint : TEXCOORD1;
};

Output vertex_shader(Input input) {
    Output output;
    output.position = mul(input.position, Proj);
    output.color = input.color;
    output.uv = input.uv;
    output.tint = input.specular.gb;
    return output;
}
)";

inline constexpr std::string_view kMultiplyPixel = R"(
sampler TextureSampler;

float4 pixel_shader(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR {
    return color * tex2D(TextureSampler, uv);
}
)";

// A tint of (0, 1) shows the picture's own colours, and (1, 0) fills its shape with the draw
// colour. The weights leave alpha alone, which is a product in both cases.
inline constexpr std::string_view kTintPixel = R"(
sampler TextureSampler;

float4 pixel_shader(float4 color : COLOR0, float2 uv : TEXCOORD0, float2 tint : TEXCOORD1) : COLOR {
    float4 texel = tex2D(TextureSampler, uv);
    return float4(texel.rgb * tint.y + color.rgb * tint.x, texel.a * color.a);
}
)";

} // namespace render::hlsl

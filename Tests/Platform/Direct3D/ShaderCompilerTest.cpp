/*
 * Compiles short shader sources and checks three things: the ports and registers the compiler
 * reports, the floats that reach a device when constants are set by name, and the message left by
 * a failed compilation. Each test works on the CompiledShader that D3DXCompileShader returns. A
 * constant is looked up in its table first, and the handle then goes to a setter together with the
 * device.
 */
#include "Platform/Direct3D/ShaderCompiler.h"
#include "Tests/Support/RecordingDevice.h"

#include <gmock/gmock.h>

#include <numeric>

namespace platform::d3d {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

auto HasSemantic(const char* semantic) {
    return Field(&ShaderPort::semantic, semantic);
}

TEST(ShaderCompiler, ListsPortsBySemanticAndSamplersByName) {
    const CompiledShader shader = D3DXCompileShader(R"(
        sampler Base;
        sampler2D Mask : register(s1);
        float4 pixel_shader(float2 uv : texcoord1, float4 color : COLOR) : COLOR {
            return tex2D(Base, uv) * tex2D(Mask, uv) * color;
        })",
                                                    "pixel_shader", "ps_2_0");
    ASSERT_TRUE(shader.succeeded) << shader.messages;
    // Semantics come back in upper case with an explicit index: texcoord1 is listed as TEXCOORD1
    // and a bare COLOR as COLOR0.
    EXPECT_THAT(shader.code.inputs, UnorderedElementsAre(HasSemantic("TEXCOORD1"), HasSemantic("COLOR0")));
    const Constant* const base = shader.constants.GetConstantByName("Base");
    const Constant* const mask = shader.constants.GetConstantByName("Mask");
    ASSERT_TRUE(base != nullptr && mask != nullptr);
    // Base asks for no register and gets the free 0, since Mask claims 1.
    EXPECT_EQ(base->registerIndex, 0U);
    EXPECT_EQ(mask->registerIndex, 1U);
    EXPECT_EQ(shader.constants.GetConstantByName("Absent"), nullptr);
}

TEST(ShaderCompiler, ConstantsLandInTheirRegistersWithoutTouchingTheirNeighbours) {
    const CompiledShader shader = D3DXCompileShader(R"(
        float2 Offset;
        float Scale;
        float4x4 ByColumns;
        row_major float4x4 ByRows;
        float4 vertex_shader(float4 position : POSITION) : POSITION {
            return mul(mul(position * Scale + Offset.xyxy, ByColumns), ByRows);
        })",
                                                    "vertex_shader", "vs_1_1");
    ASSERT_TRUE(shader.succeeded) << shader.messages;
    test::RecordingDevice device({}, {}, std::make_shared<test::RecordingDevice*>());
    const ConstantTable& table = shader.constants;
    std::array<float, 16> matrix{};
    std::iota(matrix.begin(), matrix.end(), 1.0f);

    EXPECT_EQ(table.SetFloat(device, table.GetConstantByName("Scale"), 9), Status::Ok);
    // Offset is a float2 that shares register 0 with Scale. Only 5 and 6 may be written, because a
    // 7 would replace the 9 set just before.
    EXPECT_EQ(table.SetVector(device, table.GetConstantByName("Offset"), std::array{5.f, 6.f, 7.f, 8.f}), Status::Ok);
    EXPECT_EQ(table.SetMatrix(device, table.GetConstantByName("ByColumns"), matrix), Status::Ok);
    EXPECT_EQ(table.SetMatrix(device, table.GetConstantByName("ByRows"), matrix), Status::Ok);
    EXPECT_EQ(table.SetMatrix(device, nullptr, matrix), Status::InvalidCall);

    const auto registerAt = [&device](size_t index) {
        const float* const first = &device.GetConstants(ShaderStage::Vertex)[index * kFloatsPerRegister];
        return std::vector<float>(first, first + kFloatsPerRegister);
    };
    EXPECT_THAT(registerAt(0), ElementsAre(5, 6, 9, 0));
    // ByColumns fills registers 1 to 4 with one column each, so of the matrix 1 to 16, given row
    // by row, register 1 gets 1, 5, 9, 13. ByRows begins at 5 and keeps its first row together.
    EXPECT_THAT(registerAt(1), ElementsAre(1, 5, 9, 13));
    EXPECT_THAT(registerAt(5), ElementsAre(1, 2, 3, 4));
}

TEST(ShaderCompiler, SaysWhyItRefusesAShader) {
    // The entry point asked for is main_function each time, so the source that defines only
    // another fails on the name. The last body reads element 299, so the array can't be shortened
    // to fit.
    const struct {
        const char* source;
        const char* profile;
        const char* message;
    } cases[] = {
        {"float4 main_function() : COLOR { return nonsense; }", "ps_2_0", "nonsense"},
        {"float4 another() : COLOR { return 1; }", "ps_2_0", "Entry point not found"},
        {"float4 main_function() : COLOR { return 1; }", "ps_9_9", "ps_9_9"},
        {"float4 Many[300]; float4 main_function() : POSITION { return Many[299]; }", "vs_1_1", "registers"},
    };
    for (const auto& c : cases) {
        const CompiledShader shader = D3DXCompileShader(c.source, "main_function", c.profile);
        EXPECT_FALSE(shader.succeeded) << c.source;
        EXPECT_THAT(shader.messages, HasSubstr(c.message));
    }
}

} // namespace
} // namespace platform::d3d

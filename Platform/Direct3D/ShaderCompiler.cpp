/*
 * Compiles HLSL in two halves: glslang turns the source into SPIR-V, then TranslateSpirv turns
 * that into GLSL and a constant table. An empty word list is the sign that the first half failed,
 * and the second is then skipped. Both halves add to the same message string, which can hold
 * warnings even after success.
 */
#include "Platform/Direct3D/ShaderCompiler.h"

#include "Platform/Direct3D/SpirvTranslator.h"

#define ENABLE_HLSL // glslang declares its HLSL calls only on request.
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>

namespace platform::d3d {
namespace {

constexpr int kHlslVersion = 100;
// Parsing and linking get the same flags. The last one has samplers and semantics read in the
// Direct3D 9 way.
constexpr auto kRules = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl |
                                                 EShMsgHlslOffsets | EShMsgHlslLegalization | EShMsgHlslDX9Compatible);

/// glslang's tables of built-ins, which are slow to make, so they are kept until the program ends.
class FrontEnd {
public:
    FrontEnd() { glslang::InitializeProcess(); }
    ~FrontEnd() { glslang::FinalizeProcess(); }
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
};

/// Empty on failure.
std::vector<uint32_t> CompileToSpirv(std::string_view source, const char* entryPoint, ShaderStage stage,
                                     std::string& messages) {
    // Made by the first compilation; the language guarantees that this happens once, even with
    // several threads.
    static const FrontEnd frontEnd;

    const EShLanguage language = stage == ShaderStage::Vertex ? EShLangVertex : EShLangFragment;
    // An empty view may hold a null pointer, so it is replaced by a real string. The length is
    // passed along because a view need not end in a zero.
    const char* const text = source.empty() ? "" : source.data();
    const int length = static_cast<int>(source.size());
    glslang::TShader shader(language);
    shader.setStringsWithLengths(&text, &length, 1);
    shader.setEntryPoint(entryPoint);
    shader.setEnvInput(glslang::EShSourceHlsl, language, glslang::EShClientVulkan, kHlslVersion);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
    // The translator reads them back from the SpvDecorationHlslSemanticGOOGLE decorations to match
    // ports.
    shader.setEnvTargetHlslFunctionality1(); // Keeps the semantics.

    const bool parsed = shader.parse(GetDefaultResources(), kHlslVersion, false, kRules);
    messages += shader.getInfoLog();
    if (!parsed) {
        return {};
    }

    // Declared after the shader so that it is destroyed first, as glslang demands of a linked
    // program.
    glslang::TProgram program;
    program.addShader(&shader);
    const bool linked = program.link(kRules);
    messages += program.getInfoLog();
    // glslang only warns of a missing entry point.
    if (!linked || messages.find("Entry point not found") != std::string::npos) {
        return {};
    }

    std::vector<uint32_t> spirv;
    glslang::SpvOptions options;
    options.disableOptimizer = false; // Legalisation is one of its passes.
    glslang::GlslangToSpv(*program.getIntermediate(language), spirv, &options);
    return spirv;
}

} // namespace

CompiledShader D3DXCompileShader(std::string_view source, const char* entryPoint, std::string_view profile) {
    CompiledShader result;
    if (profile != "vs_1_1" && profile != "ps_2_0") {
        result.messages = "unknown shader profile " + std::string(profile);
        return result;
    }
    // Must be set before the translation, which takes its name prefix and its sampler limit from
    // the stage.
    result.code.stage = profile == "vs_1_1" ? ShaderStage::Vertex : ShaderStage::Pixel;
    const std::vector<uint32_t> spirv = CompileToSpirv(source, entryPoint, result.code.stage, result.messages);
    // When the translation fails, the code may already be partly filled, so `succeeded` has to be
    // checked before it is used.
    result.succeeded = !spirv.empty() && TranslateSpirv(spirv, result);
    return result;
}

} // namespace platform::d3d

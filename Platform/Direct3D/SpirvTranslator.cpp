/*
 * Translates SPIR-V into GLSL text and a description of what the shader reads and writes, using
 * SPIRV-Cross. Parse builds the compiler object that the later steps share. The listing steps then
 * record constants, samplers and ports, and change names and decorations in that object as they
 * go. WriteGlsl has to come last, because the text shows only the changes made before it is
 * generated. The first step that fails ends the work and leaves its reason in the shader's
 * messages.
 */
#include "Platform/Direct3D/SpirvTranslator.h"

#include "Platform/Direct3D/DeviceState.h"
#include "Platform/Direct3D/ShaderCompiler.h"

#include <spirv_cross/spirv_cross_c.h>

namespace platform::d3d {
namespace {

constexpr unsigned kGlslVersion = 330;
constexpr uint32_t kRegisterBytes = kFloatsPerRegister * sizeof(float);

// "COLOR" becomes "COLOR0" and "TEXCOORD1" stays as it is, so that spellings with and without the
// index match. An empty semantic becomes "0", which is no vertex attribute's semantic.
std::string WithIndex(std::string semantic) {
    if (semantic.empty() || semantic.back() < '0' || semantic.back() > '9') {
        semantic += '0';
    }
    return semantic;
}

class Translator {
public:
    // The shader's stage must already be set, since the prefix is fixed here. mCode is declared
    // before mPrefix because the prefix is read through it.
    explicit Translator(CompiledShader& shader)
        : mShader(shader), mCode(shader.code), mPrefix(mCode.stage == ShaderStage::Vertex ? "vs_" : "ps_") {}
    ~Translator() { spvc_context_destroy(mContext); }
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    bool Translate(std::span<const uint32_t> spirv) {
        if (!Parse(spirv) || !ListConstants() || !ListSamplers()) {
            return false;
        }
        mCode.inputs = ListPorts(SPVC_RESOURCE_TYPE_STAGE_INPUT, "in_");
        mCode.outputs = ListPorts(SPVC_RESOURCE_TYPE_STAGE_OUTPUT, "out_");
        // A location written in the GLSL would override one that is bound before linking.
        for (const spvc_reflected_resource& input : Resources(SPVC_RESOURCE_TYPE_STAGE_INPUT)) {
            // These only count the order of declaration; the device places inputs by their semantics.
            spvc_compiler_unset_decoration(mCompiler, input.id, SpvDecorationLocation);
        }
        // Empties mConstants, so both listing steps that add to it must have run by now.
        mShader.constants = ConstantTable(mCode.stage, std::move(mConstants));
        return WriteGlsl();
    }

private:
    bool Check(spvc_result result) {
        return result == SPVC_SUCCESS || Fail(spvc_context_get_last_error_string(mContext));
    }

    bool Fail(std::string_view message) {
        mShader.messages += message;
        return false;
    }

    // Fetches the set of variables that the shader really uses and applies it twice: to what the
    // GLSL declares and to what the resource lists contain. An unused input therefore gets no
    // port, and an unused sampler takes no register. The compiler takes over the parsed module, so
    // `ir` needs no release.
    bool Parse(std::span<const uint32_t> spirv) {
        spvc_parsed_ir ir = nullptr;
        spvc_set used = nullptr;
        // Not wrapped in Check, which would need the context to fetch the error text.
        return spvc_context_create(&mContext) == SPVC_SUCCESS &&
               Check(spvc_context_parse_spirv(mContext, spirv.data(), spirv.size(), &ir)) &&
               Check(spvc_context_create_compiler(mContext, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                                  &mCompiler)) &&
               Check(spvc_compiler_get_active_interface_variables(mCompiler, &used)) &&
               Check(spvc_compiler_set_enabled_interface_variables(mCompiler, used)) &&
               Check(spvc_compiler_create_shader_resources_for_active_variables(mCompiler, &mResources, used));
    }

    // The span looks into memory that the context owns and is valid as long as this object.
    std::span<const spvc_reflected_resource> Resources(spvc_resource_type type) const {
        const spvc_reflected_resource* list = nullptr;
        size_t count = 0;
        spvc_resources_get_resource_list_for_type(mResources, type, &list, &count);
        return {list, count};
    }

    /// Gives a variable a name that neither GLSL nor the other stage uses.
    std::string Rename(SpvId id, const std::string& name) {
        std::string unique = mPrefix + name;
        spvc_compiler_set_name(mCompiler, id, unique.c_str());
        return unique;
    }

    // Lists the inputs or outputs with the semantics they are matched by and the new names they
    // have in the GLSL. SPIRV-Cross keeps built-ins such as gl_Position out of these lists, so
    // they get no port.
    std::vector<ShaderPort> ListPorts(spvc_resource_type type, const std::string& direction) {
        std::vector<ShaderPort> ports;
        for (const spvc_reflected_resource& resource : Resources(type)) {
            ShaderPort& port = ports.emplace_back();
            port.semantic =
                WithIndex(spvc_compiler_get_decoration_string(mCompiler, resource.id, SpvDecorationHlslSemanticGOOGLE));
            // The port is already in the list, so numbers start at 1: the first input of a vertex
            // shader is "vs_in_1".
            port.variable = Rename(resource.id, direction + std::to_string(ports.size()));
            port.components = spvc_type_get_vector_size(spvc_compiler_get_type_handle(mCompiler, resource.type_id));
        }
        return ports;
    }

    /// The shader's global variables arrive as the members of one block, which becomes an array of registers.
    bool ListConstants() {
        const auto blocks = Resources(SPVC_RESOURCE_TYPE_UNIFORM_BUFFER);
        if (blocks.empty()) {
            // A shader without constants is valid; its array name stays empty and its register
            // count 0.
            return true;
        }
        const spvc_reflected_resource& block = blocks.front();
        const spvc_type type = spvc_compiler_get_type_handle(mCompiler, block.base_type_id);
        size_t bytes = 0;
        if (!Check(spvc_compiler_get_declared_struct_size(mCompiler, type, &bytes))) {
            return false;
        }
        // The registers form a single array, so there can be only one block, and it must fit into
        // the device's register storage.
        if (blocks.size() > 1 || bytes > sizeof(ConstantRegisters)) {
            return Fail("the constants do not fit the profile's registers");
        }
        for (unsigned member = 0; member < spvc_type_get_num_member_types(type); ++member) {
            mConstants.push_back(DescribeMember(block.base_type_id, member));
        }
        // Rounds up to whole registers: with 16 bytes each, a block of 20 bytes takes 2.
        mCode.constantRegisters = static_cast<uint32_t>((bytes + kRegisterBytes - 1) / kRegisterBytes);
        // SPIRV-Cross names a flattened array after the block's type, not its variable, so it is
        // the type that gets the new name.
        mCode.constantArray = Rename(block.base_type_id, "constants");
        return Check(spvc_compiler_flatten_buffer_block(mCompiler, block.id));
    }

    // Turns a member's byte offset into a register and a component: with 16-byte registers, offset
    // 20 is register 1, component 1. Since rows and columns trade places, a float4x3 arrives as 4
    // columns of 3 components and is recorded with 4 rows and 3 columns. For the same reason the
    // row-major decoration marks a matrix that is column-major in HLSL.
    Constant DescribeMember(spvc_type_id block, unsigned member) const {
        const spvc_type_id typeId = spvc_type_get_member_type(spvc_compiler_get_type_handle(mCompiler, block), member);
        const spvc_type type = spvc_compiler_get_type_handle(mCompiler, typeId);
        const uint32_t offset = spvc_compiler_get_member_decoration(mCompiler, block, member, SpvDecorationOffset);
        // What HLSL calls a row, SPIR-V calls a column.
        return {.name = spvc_compiler_get_member_name(mCompiler, block, member),
                .registerIndex = offset / kRegisterBytes,
                .firstComponent = static_cast<uint32_t>(offset % kRegisterBytes / sizeof(float)),
                .rows = spvc_type_get_columns(type),
                .columns = spvc_type_get_vector_size(type),
                .columnMajor =
                    spvc_compiler_has_member_decoration(mCompiler, block, member, SpvDecorationRowMajor) != 0};
    }

    /// Samplers get their registers in the order of their first use.
    bool ListSamplers() {
        for (const spvc_reflected_resource& sampler : Resources(SPVC_RESOURCE_TYPE_SAMPLED_IMAGE)) {
            const auto index = static_cast<uint32_t>(mCode.samplers.size());
            // Sampler registers count from 0 apart from the constant registers, and isSampler
            // tells the two kinds apart. The resource still carries the HLSL name, which the
            // renaming below does not alter.
            mConstants.push_back({.name = sampler.name, .isSampler = true, .registerIndex = index});
            mCode.samplers.push_back(Rename(sampler.id, "sampler_" + std::to_string(index)));
        }
        // A vertex shader may have no samplers at all, so a single one makes the translation fail.
        const size_t available = mCode.stage == ShaderStage::Pixel ? kSamplerCount : 0;
        return mCode.samplers.size() <= available || Fail("more samplers than the profile has");
    }

    bool WriteGlsl() {
        spvc_compiler_options options = nullptr;
        const char* text = nullptr;
        // GLSL 3.30 has no binding qualifiers; with the 420pack extension off, SPIRV-Cross does
        // not write any.
        const bool written =
            Check(spvc_compiler_create_compiler_options(mCompiler, &options)) &&
            Check(spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, kGlslVersion)) &&
            Check(spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_420PACK_EXTENSION,
                                                 SPVC_FALSE)) &&
            Check(spvc_compiler_install_compiler_options(mCompiler, options)) &&
            Check(spvc_compiler_compile(mCompiler, &text));
        if (!written) {
            return false;
        }
        const std::string_view whole = text;
        // The version directive is the first line of the text, so everything after the first line
        // break is kept.
        const std::string_view afterVersion = whole.substr(whole.find('\n') + 1);
        // The macro turns the generated `main` into the entry function without editing the text.
        // It is undefined at the end so that the real `main`, added later, keeps its name.
        mCode.glsl = "#define main " + std::string(ShaderCode::kEntryFunction) + "\n";
        mCode.glsl.append(afterVersion).append("#undef main\n");
        return true;
    }

    CompiledShader& mShader;
    ShaderCode& mCode;
    std::string mPrefix;
    std::vector<Constant> mConstants;
    // The generated text belongs to it as well, which is why WriteGlsl copies that into the
    // shader's code.
    spvc_context mContext = nullptr; // Owns everything below.
    spvc_compiler mCompiler = nullptr;
    spvc_resources mResources = nullptr;
};

} // namespace

bool TranslateSpirv(std::span<const uint32_t> spirv, CompiledShader& shader) {
    // The temporary dies with this statement and frees the SPIRV-Cross context, whether the
    // translation succeeded or not.
    return Translator(shader).Translate(spirv);
}

} // namespace platform::d3d

/*
 * Loads a shader pair by name or wraps a finished implementation, then binds the projection.
 * Loading reads both texts, lets the renderer compile them and calls BindVariables last, because
 * variables can only be made from compiled stages.
 */
#include "Core/Render/Shaders/Shader.h"

#include "Core/Base/Log.h"
#include "Core/File/FileUtils.h"
#include "Core/Render/Render.h"
#include "Core/Render/Shaders/ShaderImpl.h"
#include "Core/Render/Shaders/ShaderScalarPointer.h"
#include "Core/Resource/ResourceManager.h"

namespace render {
namespace {

constexpr std::string_view kProjectionVariable = "Proj";

LFResultEnum ReadSource(const std::u16string& path, std::string& text) {
    text = file::ReadTextFile(path);
    // An empty file counts as unreadable, too.
    if (text.empty()) {
        LF_LOG_BLOCK(u"Cannot read the shader '%s'\n") % path;
        return LFResultEnum::Failure;
    }
    return LFResultEnum::Ok;
}

} // namespace

Shader::Shader() = default;

Shader::Shader(Render& render, std::unique_ptr<ShaderImpl> impl)
    : Resource(AlreadyLoaded()), mRender(&render), mImpl(std::move(impl)) {}

Shader::~Shader() = default;

void Shader::Release() {
    IgnoreResult(resource::ResourceManager::Instance().Release(*this));
}

LFResultEnum Shader::BindVariables() {
    auto impl = mImpl->CreateScalarVariableImpl(ShaderKind::Vertex, kProjectionVariable);
    LF_TRY(ResultOf(impl != nullptr));
    auto variable = std::make_unique<ShaderScalarPointer<math::Matrix4>>(*mImpl, std::move(impl));
    // Taken before the move: the implementation becomes the owner, and this pointer only borrows
    // the variable.
    mProjection = variable.get();
    mImpl->AddVariable(std::move(variable));
    return LFResultEnum::Ok;
}

void Shader::SetProjection(const math::Matrix4* projection) {
    // Null before BindVariables and after unloading; the call then has no effect.
    if (mProjection != nullptr) {
        mProjection->Set(*projection);
    }
}

void Shader::SetTexture(const Image& /*image*/) {}

LFResultEnum Shader::DoLoad() {
    LF_TRY(ResultOf(mRender != nullptr));
    std::string pixelText;
    std::string vertexText;
    LF_TRY(ReadSource(GetName() + u"PS.hlsl", pixelText));
    LF_TRY(ReadSource(GetName() + u"VS.hlsl", vertexText));
    LF_TRY(mRender->CreateShaderImpl(vertexText, pixelText, mImpl));
    // A virtual call, so a derived shader binds its own variables during the same load.
    return BindVariables();
}

LFResultEnum Shader::DoUnload() {
    // The variable dies with the implementation, so the borrowed pointer is cleared along with it.
    mProjection = nullptr;
    mImpl.reset();
    return LFResultEnum::Ok;
}

} // namespace render

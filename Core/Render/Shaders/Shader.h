#pragma once

// A shader is a vertex and pixel shader pair with its variables. Setting a variable touches no device: the renderer
// records the changed values in front of the next draw. The shader owns its implementation, which owns the variables.

#include "Core/Resource/Resource.h"

#include <memory>

namespace math {
struct Matrix4;
}

namespace render {

class Image;
class Render;
class ShaderImpl;
template <typename Value>
class ShaderScalarPointer;

/// Loaded by the name N, it compiles the files N + "VS.hlsl" and N + "PS.hlsl".
class Shader : public resource::Resource {
public:
    /// A shader to be loaded by name, after SetRender.
    Shader();
    /// A built-in shader, which is loaded from the start and usable after BindVariables.
    Shader(Render& render, std::unique_ptr<ShaderImpl> impl);
    ~Shader() override;

    void Release() override;
    virtual LFResultEnum BindVariables();

    void SetRender(Render& render) { mRender = &render; }
    /// Null while the shader is not loaded.
    ShaderImpl* GetImpl() const { return mImpl.get(); }

    /// The matrix is read when the frame is replayed and must live until then.
    void SetProjection(const math::Matrix4* projection);
    /// Does nothing unless the shader is textured.
    virtual void SetTexture(const Image& image);

protected:
    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;

private:
    Render* mRender = nullptr;
    std::unique_ptr<ShaderImpl> mImpl;
    ShaderScalarPointer<math::Matrix4>* mProjection = nullptr;
};

} // namespace render

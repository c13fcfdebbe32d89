// The half of Render that runs recorded commands on the device.

#include "Core/Render/Render.h"
#include "Core/Render/Shaders/ShaderImpl.h"

#include <tuple>

namespace render {

/// For the operations whose arguments are their command's operands.
template <class... Operands>
LFResultEnum Render::RunOperation(LFResultEnum (Render::*operation)(Operands...)) {
    // Holds one value per parameter, with references and const removed, which Take fills in
    // declaration order. The Put that records the command must therefore write the same types in
    // the same order.
    std::tuple<std::decay_t<Operands>...> operands;
    return std::apply(
        [&](auto&... values) {
            LF_TRY(mCommands.Take(values...));
            return (this->*operation)(values...);
        },
        operands);
}

/// For the operations that bind the one object which their command names.
template <class Object>
LFResultEnum Render::RunBinding(LFResultEnum (Render::*operation)(Object&)) {
    Object* object = nullptr;
    LF_TRY(mCommands.Take(object));
    return (this->*operation)(*object);
}

LFResultEnum Render::ReplayCommands() {
    const LFResultEnum result = RunCommands();
    // The stream is rewound after a failure too, so the next frame records from the beginning.
    mCommands.Rewind();
    if (Failed(result)) {
        // mApplied now describes commands that did not run. DiscardCommands would not do here,
        // because at position 0 it skips the invalidation.
        InvalidateState();
    }
    return result;
}

LFResultEnum Render::RunCommands() {
    // The end mark stops the loop below, and the rewind turns from writing to reading. A draw
    // still waiting in mBatch is not in the stream, so EndFrame has to come first.
    LF_TRY(mCommands.Put(RenderCommand::End));
    mCommands.Rewind();
    for (;;) {
        RenderCommand command = RenderCommand::End;
        LF_TRY(mCommands.Take(command));
        if (command == RenderCommand::End) {
            return LFResultEnum::Ok;
        }
        LF_TRY(RunCommand(command));
    }
}

// Each case must take exactly the operands that were recorded, or the next command would be read
// from the wrong place.
LFResultEnum Render::RunCommand(RenderCommand command) {
    switch (command) {
    case RenderCommand::Clear:
        return RunOperation(&Render::Clear);
    case RenderCommand::BeginScene:
        return BeginScene();
    case RenderCommand::EndScene:
        return EndScene();
    case RenderCommand::Present:
        return DoPresent();
    case RenderCommand::SetRenderTarget:
        return RunOperation(&Render::SetRenderTarget);
    case RenderCommand::SetBackBufferTarget:
        return SetRenderTarget(nullptr);
    case RenderCommand::SetShader:
        return RunBinding(&Render::SetShader);
    case RenderCommand::ShaderVariables: {
        ShaderImpl* shader = nullptr;
        LF_TRY(mCommands.Take(shader));
        return shader->ApplyVariables(mCommands);
    }
    case RenderCommand::SetVertexFormat:
        return RunOperation(&Render::SetVertexFormat);
    case RenderCommand::SetVertexBuffer:
        return RunBinding(&Render::SetStreamSource);
    case RenderCommand::SetIndexBuffer:
        return RunBinding(&Render::SetIndices);
    case RenderCommand::SetBlendMode:
        return RunOperation(&Render::SetBlendMode);
    case RenderCommand::SetScissorEnable:
        return RunOperation(&Render::SetScissorEnable);
    case RenderCommand::SetScissorRect:
        return RunOperation(&Render::SetScissorRect);
    case RenderCommand::SetDepthState: {
        bool enable = false;
        bool write = false;
        LF_TRY(mCommands.Take(enable));
        // ApplyDepth writes the second flag only when depth is on, so reading it regardless would
        // swallow part of the next command.
        LF_TRY(enable ? mCommands.Take(write) : LFResultEnum::Ok);
        return SetDepthState(enable, write);
    }
    case RenderCommand::DrawPrimitive:
        return RunOperation(&Render::DrawPrimitive);
    case RenderCommand::DrawIndexedPrimitive:
        return RunOperation(&Render::DrawIndexedPrimitive);
    default:
        return LFResultEnum::Ok;
    }
}

} // namespace render

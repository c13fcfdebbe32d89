// The half of Render that turns requested state and draws into commands.

#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/Shaders/ShaderImpl.h"

#include <algorithm>
#include <utility>

namespace render {

namespace {

/// 0 for strips and fans, which cannot be joined end to end.
std::uint32_t VerticesPerPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::PointList:
        return 1;
    case PrimitiveType::LineList:
        return 2;
    case PrimitiveType::TriangleList:
        return 3;
    default:
        return 0;
    }
}

/// Whether that changed the field.
template <class Value>
bool Update(Value& field, const Value& value) {
    return std::exchange(field, value) != value;
}

} // namespace

void Render::ResetState() {
    mApplied = RenderState();
    // A block that draws on the back buffer does not bring in its own mapping while the target
    // stays null, because SetTargetState takes one only when the target changes. So the back
    // buffer's is put in here.
    mApplied.mapping = mBackBufferMapping;
    mRequested = mApplied;
    mAppliedUnknown = false;
    mLastBlock = nullptr;
    // A reset device draws on the back buffer, whatever was recorded last.
    mRecordedTarget = nullptr;
    mTargetUnknown = false;
}

// The Apply steps go by mAppliedUnknown, but ApplyState reaches them only when mStateChanged is
// set, so both are needed. The target has its own flag because a clear runs ApplyTarget alone and
// must not use up the flag for the rest.
void Render::InvalidateState() {
    mAppliedUnknown = true;
    mTargetUnknown = true;
    mStateChanged = true;
    for (ShaderImpl* shader : mShaderImpls) {
        shader->SetVariablesChanged();
    }
}

void Render::DiscardCommands() {
    // The dropped commands had already been entered in mApplied, so it no longer tells what the
    // device holds. At position 0 the stream loses nothing and the cache can stay as it is.
    if (mCommands.Position() != 0) {
        InvalidateState();
    }
    mCommands.Rewind();
    mBatch = {};
}

void Render::SetTargetState(Texture* target, const TargetMapping& mapping) {
    if (Update(mRequested.target, target)) {
        mRequested.mapping = mapping;
        mStateChanged = true;
        mLastBlock = nullptr;
    }
}

// A block is recognised by its address, so one that was edited in place needs `force`.
// mStateChanged stays set until ApplyState has run, so going to a different block and back between
// two draws still ends the batch.
void Render::SetState(const RenderState& block, bool force) {
    if (&block == mLastBlock && !force) {
        return;
    }
    SetTargetState(block.target, block.mapping);
    // Must follow SetTargetState, which clears mLastBlock when the target changes.
    mLastBlock = &block;
    mStateChanged |= Update(mRequested.shader, block.shader);
    mStateChanged |= Update(mRequested.vertexBuffer, block.vertexBuffer);
    mStateChanged |= Update(mRequested.indexBuffer, block.indexBuffer);
    mStateChanged |= Update(mRequested.blendMode, block.blendMode);
    mStateChanged |= Update(mRequested.scissorEnabled, block.scissorEnabled);
    // The rectangle is taken over only while the test is on, so a new one in a block without it
    // does not break the batch. depthWrite below works the same way.
    mStateChanged |= block.scissorEnabled && Update(mRequested.scissorRect, block.scissorRect);
    mStateChanged |= Update(mRequested.depthEnabled, block.depthEnabled);
    mStateChanged |= block.depthEnabled && Update(mRequested.depthWrite, block.depthWrite);
}

LFResultEnum Render::RecordClear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil) {
    LF_TRY(FlushBatch());
    LF_TRY(ApplyTarget());
    return mCommands.Put(RenderCommand::Clear, flags, color, depth, stencil);
}

LFResultEnum Render::Draw(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) {
    return Submit({.type = type, .start = startVertex, .count = primitiveCount});
}

LFResultEnum Render::DrawIndexed(PrimitiveType type, std::uint32_t startIndex, std::uint32_t primitiveCount,
                                 std::uint32_t minVertex, std::uint32_t vertexRange) {
    return Submit({.indexed = true,
                   .type = type,
                   .start = startIndex,
                   .count = primitiveCount,
                   .minVertex = minVertex,
                   .vertexRange = vertexRange});
}

LFResultEnum Render::Submit(const Batch& draw) {
    if (mRequested.shader == nullptr || mRequested.vertexBuffer == nullptr ||
        (draw.indexed && mRequested.indexBuffer == nullptr)) {
        return LFResultEnum::Failure;
    }
    if (ContinuesBatch(draw)) {
        // A batch with minVertex 0 and vertexRange 100, joined by a draw with 80 and 50, gets end
        // 130, minimum 0 and range 130. The end is worked out before minVertex changes.
        const std::uint32_t end = std::max(mBatch.minVertex + mBatch.vertexRange, draw.minVertex + draw.vertexRange);
        mBatch.count += draw.count;
        mBatch.minVertex = std::min(mBatch.minVertex, draw.minVertex);
        mBatch.vertexRange = end - mBatch.minVertex;
        return LFResultEnum::Ok;
    }
    // The waiting batch belongs to the state already recorded, and FlushBatch reads the index size
    // from mApplied, so it has to go out before ApplyState writes new state. The new draw is only
    // held, and is recorded by a later flush.
    LF_TRY(FlushBatch());
    LF_TRY(ApplyState());
    mBatch = draw;
    return LFResultEnum::Ok;
}

// The draw must start where the batch ends: a triangle list from 0 with 2 primitives ends at 6, so
// only a start of 6 continues it. HasChangedVariables dereferences the requested shader, which
// Submit has checked.
bool Render::ContinuesBatch(const Batch& draw) const {
    const std::uint32_t step = VerticesPerPrimitive(draw.type);
    return mBatch.count != 0 && step != 0 && draw.indexed == mBatch.indexed && draw.type == mBatch.type &&
           draw.start == mBatch.start + step * mBatch.count && !mStateChanged && !HasChangedVariables();
}

LFResultEnum Render::FlushBatch() {
    const Batch batch = std::exchange(mBatch, {});
    if (batch.count == 0) {
        return LFResultEnum::Ok;
    }
    if (!batch.indexed) {
        return mCommands.Put(RenderCommand::DrawPrimitive, batch.type, batch.start, batch.count);
    }
    return mCommands.Put(RenderCommand::DrawIndexedPrimitive, batch.type, mApplied.indexBuffer->GetElementSize(),
                         batch.start, batch.count, batch.minVertex, batch.vertexRange);
}

bool Render::HasChangedVariables() const {
    return mRequested.shader->IsChanged();
}

LFResultEnum Render::ApplyState() {
    if (mStateChanged) {
        // The target goes first, because it may set mScissorForgotten, which ApplyScissor reads.
        // The flags are cleared after the last step, so a failure on the way leaves them set and
        // the next draw goes through the steps again.
        LF_TRY(ApplyTarget());
        LF_TRY(ApplyShader());
        LF_TRY(ApplyBuffers());
        LF_TRY(ApplyBlendMode());
        LF_TRY(ApplyScissor());
        LF_TRY(ApplyDepth());
        mStateChanged = false;
        mAppliedUnknown = false;
    }
    if (HasChangedVariables()) {
        LF_TRY(mCommands.Put(RenderCommand::ShaderVariables, mRequested.shader));
        // The values follow the shader pointer in the stream, and ApplyVariables reads them back
        // from there.
        return mRequested.shader->WriteVariables(mCommands);
    }
    return LFResultEnum::Ok;
}

LFResultEnum Render::ApplyTarget() {
    if (!Update(mRecordedTarget, mRequested.target) && !mTargetUnknown) {
        return LFResultEnum::Ok;
    }
    mTargetUnknown = false;
    mScissorForgotten = mResendScissorOnTargetChange;
    mStateChanged = true;
    return mRecordedTarget != nullptr ? mCommands.Put(RenderCommand::SetRenderTarget, mRecordedTarget)
                                      : mCommands.Put(RenderCommand::SetBackBufferTarget);
}

LFResultEnum Render::ApplyShader() {
    ShaderImpl* previous = mApplied.shader;
    if (!Update(mApplied.shader, mRequested.shader) && !mAppliedUnknown) {
        return LFResultEnum::Ok;
    }
    // An unknown state sends even an unchanged shader again, which then gets OnUnbind and OnBind
    // in turn. Both run while recording, not at replay.
    LF_TRY(mCommands.Put(RenderCommand::SetShader, mApplied.shader));
    if (previous != nullptr) {
        previous->OnUnbind();
    }
    mApplied.shader->OnBind();
    return LFResultEnum::Ok;
}

LFResultEnum Render::ApplyBuffers() {
    // Null makes the comparisons below report a change, and the vertex format goes out too. An
    // index buffer that this block lacks stays null and is sent when a later block asks for it.
    if (mAppliedUnknown) {
        mApplied.vertexBuffer = nullptr;
        mApplied.indexBuffer = nullptr;
    }
    const VertexBufferImpl* previous = mApplied.vertexBuffer;
    if (Update(mApplied.vertexBuffer, mRequested.vertexBuffer)) {
        const std::uint32_t typeId = mApplied.vertexBuffer->GetVertexTypeId();
        if (previous == nullptr || previous->GetVertexTypeId() != typeId) {
            LF_TRY(mCommands.Put(RenderCommand::SetVertexFormat, typeId));
        }
        LF_TRY(mCommands.Put(RenderCommand::SetVertexBuffer, mApplied.vertexBuffer));
    }
    // A block without an index buffer leaves the bound one alone: its draws do not read it.
    if (mRequested.indexBuffer != nullptr && Update(mApplied.indexBuffer, mRequested.indexBuffer)) {
        LF_TRY(mCommands.Put(RenderCommand::SetIndexBuffer, mApplied.indexBuffer));
    }
    return LFResultEnum::Ok;
}

LFResultEnum Render::ApplyBlendMode() {
    if (Update(mApplied.blendMode, mRequested.blendMode) || mAppliedUnknown) {
        return mCommands.Put(RenderCommand::SetBlendMode, mApplied.blendMode);
    }
    return LFResultEnum::Ok;
}

LFResultEnum Render::ApplyScissor() {
    // The exchange stands first so that mScissorForgotten is cleared even when mAppliedUnknown is
    // set.
    const bool resend = std::exchange(mScissorForgotten, false) || mAppliedUnknown;
    if (Update(mApplied.scissorEnabled, mRequested.scissorEnabled) || resend) {
        LF_TRY(mCommands.Put(RenderCommand::SetScissorEnable, mApplied.scissorEnabled));
    }
    if (resend || (mRequested.scissorEnabled && mApplied.scissorRect != mRequested.scissorRect)) {
        mApplied.scissorRect = mRequested.scissorRect;
        return mCommands.Put(RenderCommand::SetScissorRect, ScaleRect(mApplied.scissorRect));
    }
    return LFResultEnum::Ok;
}

LFResultEnum Render::ApplyDepth() {
    // Both fields are updated before the test, so neither is skipped by short-circuiting. A write
    // change while depth is off records nothing by itself; the value goes out with the command
    // that turns depth on.
    const bool writeChanged = Update(mApplied.depthWrite, mRequested.depthWrite);
    const bool enableChanged = Update(mApplied.depthEnabled, mRequested.depthEnabled);
    if (!enableChanged && !(mApplied.depthEnabled && writeChanged) && !mAppliedUnknown) {
        return LFResultEnum::Ok;
    }
    LF_TRY(mCommands.Put(RenderCommand::SetDepthState, mApplied.depthEnabled));
    return mApplied.depthEnabled ? mCommands.Put(mApplied.depthWrite) : LFResultEnum::Ok;
}

} // namespace render

#pragma once

#include "Core/Render/Buffers/Vertices.h"

#include <cstddef>
#include <span>

namespace render {

/// Borrowed vertices of any type, for the steps that touch only one element of each.
class VertexSpan {
public:
    VertexSpan(std::byte* data, const VertexDeclaration& declaration, std::size_t count)
        : mData(data), mDeclaration(&declaration), mCount(count) {}

    template <class Vertex, std::size_t Extent>
    VertexSpan(std::span<Vertex, Extent> vertices)
        : VertexSpan(reinterpret_cast<std::byte*>(vertices.data()), GetVertexDeclaration(Vertex::kTypeId),
                     vertices.size()) {}

    const VertexDeclaration& GetDeclaration() const { return *mDeclaration; }

    /// Calls `visit(float*)` with that element of each vertex.
    template <class Visit>
    void ForEach(const VertexElement& element, Visit visit) const {
        const std::size_t stride = mDeclaration->GetStride();
        for (std::size_t i = 0; i < mCount; ++i) {
            visit(reinterpret_cast<float*>(mData + element.offset + i * stride));
        }
    }

    /// Calls `visit(float& x, float& y, float& z)` for each vertex.
    template <class Visit>
    void ForEachPosition(Visit visit) const {
        ForEach(mDeclaration->GetPosition(), [&](float* position) { visit(position[0], position[1], position[2]); });
    }

    void Translate(float dx, float dy) const {
        ForEachPosition([=](float& x, float& y, float&) {
            x += dx;
            y += dy;
        });
    }

private:
    std::byte* mData;
    const VertexDeclaration* mDeclaration;
    std::size_t mCount;
};

} // namespace render

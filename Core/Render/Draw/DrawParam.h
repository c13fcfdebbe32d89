#pragma once

// A draw call of Graphics returns a parameter, and the draw happens when that parameter dies:
//     graphics.DrawImage(arrow).Align(Alignment::Center, Alignment::Center).Transform2D().Rotate(a).Translate(x, y);
// or, to set the options of its kind by name,
//     auto draw = graphics.DrawText(text);
//     draw.anchorX = HorizontalAnchor::Center;
// A kind (image, text, ...) supplies the geometry and borrows what it draws; the parameter moves the vertices.

#include "Core/Base/Math/Transform2D.h"
#include "Core/Base/Result.h"
#include "Core/Render/Buffers/VertexSpan.h"

#include <cstdint>
#include <utility>

namespace render {

/// Which part of a picture lies at the position it is drawn at: left or top, right or bottom, or the middle.
enum class Alignment : std::uint32_t { Start, End, Center };

class DrawParam {
public:
    DrawParam(const DrawParam&) = delete;
    DrawParam& operator=(const DrawParam&) = delete;

    virtual LFResultEnum TransformVertices(const VertexSpan& vertices) const = 0;

protected:
    DrawParam() = default;
    virtual ~DrawParam() = default;

    /// Whether the draw was still to be made.
    bool Disarm() { return std::exchange(mArmed, false); }

private:
    bool mArmed = true;
};

struct TagUntransformed {
    void Apply(const VertexSpan& /*vertices*/) const {}
};

struct TagTranslate2D {
    void Apply(const VertexSpan& vertices) const { vertices.Translate(x, y); }

    float x = 0.0f;
    float y = 0.0f;
};

struct TagTransform2D {
    void Apply(const VertexSpan& vertices) const;

    math::Transform2D transform;
};

/// Pairs the vertex transform of a tag with a kind of draw.
template <class Tag, class Kind>
class DrawParamInterface : public DrawParam, public Kind {
public:
    explicit DrawParamInterface(const Kind& kind, const Tag& tag = {}) : Kind(kind), mTag(tag) {}
    ~DrawParamInterface() override { IgnoreResult(Submit()); }

    /// Draws now, for a caller that wants the result. A parameter draws only once.
    LFResultEnum Submit() { return Disarm() ? Kind::Draw(*this) : LFResultEnum::Ok; }

    LFResultEnum TransformVertices(const VertexSpan& vertices) const final {
        mTag.Apply(vertices);
        return LFResultEnum::Ok;
    }

protected:
    Tag mTag;
};

template <class Kind>
class DrawTranslate2DParam final : public DrawParamInterface<TagTranslate2D, Kind> {
public:
    using DrawParamInterface<TagTranslate2D, Kind>::DrawParamInterface;
};

/// Each step applies to the result of the steps before it.
template <class Kind>
class DrawTransform2DParam final : public DrawParamInterface<TagTransform2D, Kind> {
public:
    using DrawParamInterface<TagTransform2D, Kind>::DrawParamInterface;

    DrawTransform2DParam& Translate(float x, float y) {
        this->mTag.transform.Translate(x, y);
        return *this;
    }

    DrawTransform2DParam& Rotate(float radians) {
        this->mTag.transform.Rotate(radians);
        return *this;
    }

    DrawTransform2DParam& Scale(float x, float y) {
        this->mTag.transform.Scale(x, y);
        return *this;
    }
};

template <class Kind>
class DrawUntransformedParam final : public DrawParamInterface<TagUntransformed, Kind> {
public:
    using DrawParamInterface<TagUntransformed, Kind>::DrawParamInterface;

    /// For images.
    DrawUntransformedParam& Align(Alignment x, Alignment y) {
        this->alignX = x;
        this->alignY = y;
        return *this;
    }

    /// Hands the draw over to a parameter that moves it.
    DrawTranslate2DParam<Kind> Translate2D(float x, float y) {
        this->Disarm();
        return DrawTranslate2DParam<Kind>(*this, {x, y});
    }

    /// Hands the draw over to a parameter whose first step is this translation.
    DrawTransform2DParam<Kind> Transform2D(float x = 0.0f, float y = 0.0f) {
        this->Disarm();
        TagTransform2D tag;
        tag.transform.Translate(x, y);
        return DrawTransform2DParam<Kind>(*this, tag);
    }
};

} // namespace render

/*
 * Maps Direct3D's flexible vertex formats onto numbered OpenGL attributes. The index of a semantic
 * in kSemantics is its attribute number, both when AttributeOfSemantic looks one up and when
 * ApplyVertexFormat sets the pointers, so the two agree without sharing any state. Offsets are not
 * stored anywhere; they follow from adding up the sizes that WordsOf reads from the format bits.
 */
#include "Platform/Direct3D/OpenGL/GlVertexFormat.h"

#include <algorithm>
#include <array>

namespace platform::d3d {
namespace {

/// By attribute, which is also the order of the elements in a vertex.
constexpr std::array<std::string_view, 12> kSemantics = {"POSITION0", "NORMAL0",   "COLOR0",    "COLOR1",
                                                         "TEXCOORD0", "TEXCOORD1", "TEXCOORD2", "TEXCOORD3",
                                                         "TEXCOORD4", "TEXCOORD5", "TEXCOORD6", "TEXCOORD7"};
// These values index kSemantics, so the two must change together; FirstTexCoord is 4, the place of
// "TEXCOORD0".
enum Attribute : GLuint { Position, Normal, Diffuse, Specular, FirstTexCoord };

constexpr uint32_t kFvfXyz = 0x002;
constexpr uint32_t kFvfW = 0x4000;
constexpr uint32_t kFvfNormal = 0x010;
constexpr uint32_t kFvfDiffuse = 0x040;
constexpr uint32_t kFvfSpecular = 0x080;
constexpr uint32_t kFvfTexCountMask = 0xF00;
constexpr uint32_t kFvfTexCountShift = 8;
constexpr uint32_t kFvfTexSizeShift = 16;

/// How many four-byte words the vertex spends on the attribute.
uint32_t WordsOf(uint32_t fvf, GLuint attribute) {
    const auto ifSet = [fvf](uint32_t bit, uint32_t words) { return (fvf & bit) != 0 ? words : 0; };
    switch (attribute) {
    case Position:
        return ifSet(kFvfXyz, 3) + ifSet(kFvfW, 1);
    case Normal:
        return ifSet(kFvfNormal, 3);
    case Diffuse:
        return ifSet(kFvfDiffuse, 1);
    case Specular:
        return ifSet(kFvfSpecular, 1);
    default:
        constexpr uint32_t kComponentsBySizeCode[] = {2, 3, 4, 1};
        const uint32_t set = attribute - FirstTexCoord;
        // Each set has two bits from bit 16 upwards. Format 0x10100 has one set with size code 1,
        // which makes three floats; set 1 is beyond the count and takes no words.
        const uint32_t sizeCode = (fvf >> (kFvfTexSizeShift + 2 * set)) & 3;
        return set < (fvf & kFvfTexCountMask) >> kFvfTexCountShift ? kComponentsBySizeCode[sizeCode] : 0;
    }
}

} // namespace

std::optional<GLuint> AttributeOfSemantic(std::string_view semantic) {
    const auto found = std::find(kSemantics.begin(), kSemantics.end(), semantic);
    if (found == kSemantics.end()) {
        return std::nullopt;
    }
    return static_cast<GLuint>(found - kSemantics.begin());
}

// The array buffer must be bound first, because glVertexAttribPointer records it. For format 0x142
// the position lies at byte 0, the diffuse colour at 12 and the first texture coordinates at 16,
// 24 bytes in all.
void ApplyVertexFormat(uint32_t fvf, uint32_t stride) {
    uintptr_t offset = 0;
    for (GLuint attribute = 0; attribute < kSemantics.size(); ++attribute) {
        const uint32_t words = WordsOf(fvf, attribute);
        if (words == 0) {
            // The shader then reads the attribute's constant current value, not memory left from
            // an earlier format.
            glDisableVertexAttribArray(attribute);
            continue;
        }
        // A colour is one word with blue in its lowest byte. GL_BGRA as the size puts the channels
        // in order, and OpenGL accepts it only with normalised values.
        const bool isColor = attribute == Diffuse || attribute == Specular;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, isColor ? GL_BGRA : static_cast<GLint>(words),
                              isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
        offset += words * sizeof(uint32_t);
    }
}

} // namespace platform::d3d

#pragma once

// An SVG source with its includes resolved and its devices (mosaic, scatter, repeat) expanded into plain SVG. Any
// element can be cut out of it as a Drawing. The document owns every element it hands out, and is for one thread.

#include "Tools/Baker/Base/Xml.h"
#include "Tools/Baker/Svg/Drawing.h"

#include <initializer_list>
#include <map>
#include <set>

namespace baker {

inline constexpr const char* kLayerMark = "data-layer";
inline constexpr const char* kBoxMark = "data-box";
inline constexpr const char* kPreviewMark = "data-preview";

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& path);

    Element& Root() { return *mXml.RootElement(); }
    /// The root's viewBox, or else its width and height.
    Rect ViewBox();
    /// Pixels to a user unit, by the root's width.
    double Scale();

    /// The elements with any of these attributes, in document order, but for those that are only definitions.
    std::vector<Element*> Marked(std::initializer_list<const char*> marks);
    /// The element that "#id" names; fails at `user` when there is none.
    Element& Find(const std::string& reference, const Element& user);
    /// Conceals what is there only to be looked at.
    void DropPreviews();

    Drawing Whole();
    /// The element alone, where its ancestors put it; layers and boxes inside it are left out.
    Drawing Placed(Element& element);
    /// The element alone in its parent's coordinates, taking only paint and the like from its ancestors.
    Drawing Local(Element& element);

    /// Puts a new group in the element's place and the element into it. The group takes over the element's id, marks
    /// and all that applies to it as a whole, such as its transform and opacity.
    Element& Wrap(Element& element);
    /// Gives the element a fresh id and returns "#id".
    std::string Name(Element& element);

private:
    enum class Ancestry { Placement, PaintOnly };

    void Register(Element& element);
    void ExpandDevices(Element& element);
    Drawing Extract(Element& element, Ancestry ancestry);
    void CopyDefinitions(Element& user, Element& definitions, std::set<std::string>& copied);

    tinyxml2::XMLDocument mXml;
    std::map<std::string, Element*> mById;
    std::vector<Element*> mStyles;
};

Element& Append(Element& parent, const char* name, Attributes attributes = {});
/// Takes the element out of the picture; it can still be referred to.
void Conceal(Element& element);
/// Undoes display="none" on the element and its ancestors.
void Reveal(Element& element);

} // namespace baker

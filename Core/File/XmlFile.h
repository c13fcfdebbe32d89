#pragma once

#include "Core/File/Container.h"

#include <tinyxml2.h>

namespace file {

/// Parses the rest of a stream. A failure is logged under `name` and leaves the document empty.
LFResultEnum ReadXml(base::Stream& stream, std::u16string_view name, tinyxml2::XMLDocument& document);
/// The same for a file of a container; a missing file is logged too.
LFResultEnum LoadXml(Container& container, std::u16string_view path, tinyxml2::XMLDocument& document);
/// The same for a content file.
LFResultEnum LoadXml(std::u16string_view path, tinyxml2::XMLDocument& document);

/// An attribute's text, empty when it is missing.
inline std::string_view AttributeText(const tinyxml2::XMLElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text != nullptr ? text : "";
}

/// The child elements with a tag (any, for null), for a range-based loop. A null parent has none.
template <typename Element>
class ChildRange {
public:
    class Iterator {
    public:
        Iterator(Element* element, const char* tag) : mElement(element), mTag(tag) {}

        Element& operator*() const { return *mElement; }
        void operator++() { mElement = mElement->NextSiblingElement(mTag); }
        bool operator!=(std::nullptr_t) const { return mElement != nullptr; }

    private:
        Element* mElement;
        const char* mTag;
    };

    ChildRange(Element* parent, const char* tag)
        : mFirst(parent != nullptr ? parent->FirstChildElement(tag) : nullptr, tag) {}

    Iterator begin() const { return mFirst; }       // NOLINT(readability-identifier-naming)
    static std::nullptr_t end() { return nullptr; } // NOLINT(readability-identifier-naming)

private:
    Iterator mFirst;
};

template <typename Element>
ChildRange<Element> Children(Element* parent, const char* tag = nullptr) {
    return {parent, tag};
}

/// The first child with that tag whose attribute has exactly that value; null when there is none.
template <typename Element>
Element* FindChild(Element* parent, const char* tag, const char* attribute, std::string_view value) {
    for (Element& child : Children(parent, tag)) {
        if (const char* text = child.Attribute(attribute); text != nullptr && text == value) {
            return &child;
        }
    }
    return nullptr;
}

} // namespace file

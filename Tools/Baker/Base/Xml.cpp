#include "Tools/Baker/Base/Xml.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"

namespace baker {
namespace {

constexpr const char* kOriginMark = "data-origin";

void AppendSubtree(Element& element, std::vector<Element*>& elements) {
    elements.push_back(&element);
    for (Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        AppendSubtree(*child, elements);
    }
}

} // namespace

Element& LoadXml(const std::filesystem::path& path, tinyxml2::XMLDocument& document) {
    const std::string text = ReadFile(path);
    const auto origin = [&path](int line) { return path.string() + ":" + std::to_string(line); };
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        Fail(origin(document.ErrorLineNum()), std::string("not well-formed XML (") + document.ErrorName() + ")");
    }
    for (Element* element : SubtreeOf(*document.RootElement())) {
        element->SetAttribute(kOriginMark, origin(element->GetLineNum()).c_str());
    }
    return *document.RootElement();
}

std::string OriginOf(const Element& element) {
    if (const char* origin = element.Attribute(kOriginMark)) {
        return origin;
    }
    const Element* parent = element.Parent() ? element.Parent()->ToElement() : nullptr;
    return parent ? OriginOf(*parent) : std::string();
}

bool IsNamed(const Element& element, std::string_view name) {
    return element.Name() == name;
}

Element* ParentOf(Element& element) {
    return element.Parent() ? element.Parent()->ToElement() : nullptr;
}

std::vector<Element*> ChildrenOf(Element& element) {
    std::vector<Element*> children;
    for (Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

std::vector<Element*> SubtreeOf(Element& element) {
    std::vector<Element*> elements;
    AppendSubtree(element, elements);
    return elements;
}

Settings AttributesOf(const Element& element) {
    Settings settings(OriginOf(element));
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (std::string_view(attribute->Name()) != kOriginMark) {
            settings.Add(attribute->Name(), attribute->Value());
        }
    }
    return settings;
}

} // namespace baker

/*
 * Loads XML and gives the rest of the baker simple ways to walk it. LoadXml stamps each element
 * with its file and line in an extra attribute, OriginOf reads that stamp for messages, and
 * AttributesOf hides it when it turns attributes into Settings. ResolveIncludes splices other
 * files into the tree, where the stamps still name the file that each element came from.
 */
#include "Tools/Baker/Base/Xml.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"

namespace baker {
namespace {

// An attribute, because DeepClone copies attributes into the new document.
constexpr const char* kOriginMark = "data-origin";

void AppendSubtree(Element& element, std::vector<Element*>& elements) {
    elements.push_back(&element);
    for (Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        AppendSubtree(*child, elements);
    }
}

void Include(Element& parent, const std::filesystem::path& folder, std::set<std::filesystem::path>& included) {
    // ChildrenOf returns a finished list, so the insertions and deletions below do not disturb the
    // walk.
    for (Element* child : ChildrenOf(parent)) {
        if (!IsNamed(*child, "xi:include")) {
            Include(*child, folder, included);
            continue;
        }
        // The path is relative to the including file. Normalizing makes "a/../b.svg" and "b.svg"
        // the same entry in the set.
        const std::filesystem::path path = (folder / AttributesOf(*child).Text("href")).lexically_normal();
        if (!std::filesystem::exists(path)) {
            Fail(OriginOf(*child), "there is no file " + path.string());
        }
        // A file already in the set adds nothing and its include element is just deleted, which
        // also ends circular includes.
        if (included.insert(path).second) {
            tinyxml2::XMLDocument document;
            // The parsed document is destroyed at the end of this block, so its content is first
            // cloned into the document of the parent.
            Element& content = *LoadXml(path, document).DeepClone(parent.GetDocument())->ToElement();
            if (IsNamed(content, "svg")) {
                content.SetName("g");
            }
            // Goes right behind the include element, which is deleted afterwards, so the content
            // keeps that place in document order.
            parent.InsertAfterChild(child, &content);
            Include(content, path.parent_path(), included);
        }
        parent.DeleteChild(child);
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

void ResolveIncludes(Element& root, const std::filesystem::path& path) {
    std::set<std::filesystem::path> included{path.lexically_normal()};
    Include(root, path.parent_path(), included);
}

std::string OriginOf(const Element& element) {
    if (const char* origin = element.Attribute(kOriginMark)) {
        return origin;
    }
    // Elements created in code carry no stamp and take that of an ancestor. The parent of the root
    // is the document, which is no element, so the search ends there with an empty string.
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
        // Namespace declarations are left out as well, since RejectUnread would otherwise report
        // them as unknown names.
        if (std::string_view(attribute->Name()) != kOriginMark &&
            !std::string_view(attribute->Name()).starts_with("xmlns")) {
            settings.Add(attribute->Name(), attribute->Value());
        }
    }
    return settings;
}

} // namespace baker

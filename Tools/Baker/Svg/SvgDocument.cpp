/*
 * Loads an SVG source into one tree, expands its devices in place and cuts elements out as
 * drawings that stand alone. The constructor's order matters: includes come first so that their
 * elements are registered, and ids must be known before devices, which look elements up and name
 * new ones. Extract works on copies: it clones the element, rebuilds its ancestors as groups
 * around it and fetches referenced definitions through the id map. That map points into the tree,
 * so Wrap and Name, which move or make ids, keep it up to date.
 */
#include "Tools/Baker/Svg/SvgDocument.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Svg/Devices.h"

#include <algorithm>

namespace baker {
namespace {

struct Device {
    const char* mark;
    void (*expand)(SvgDocument&, Element&, const Settings&);
};

/// In the order in which they apply to one element.
constexpr Device kDevices[] = {
    {"data-mosaic", ExpandMosaic},
    {"data-repeat", ExpandRepeat},
    {"data-scatter", ExpandScatter},
};

/// The attributes that act on an element as a whole and are not inherited.
constexpr const char* kPlacementAttributes[] = {"transform", "opacity", "filter", "mask", "clip-path", "display"};

// Paint such as fill stays on the element. The remaining device marks move along with other data-
// attributes, so the next device finds them on the wrapper.
bool BelongsToWrapper(std::string_view attribute) {
    return attribute == "id" || attribute == "style" || attribute.starts_with("data-") ||
           std::find(std::begin(kPlacementAttributes), std::end(kPlacementAttributes), attribute) !=
               std::end(kPlacementAttributes);
}

// Looks at ancestors only: an element at any depth inside a defs or symbol counts, but a defs
// itself does not unless it is nested in another.
bool IsDefinition(Element& element) {
    Element* parent = ParentOf(element);
    return parent && (IsNamed(*parent, "defs") || IsNamed(*parent, "symbol") || IsDefinition(*parent));
}

// Collects local references with their hash, the form in which mById has its keys: fill:url("#a")
// yields #a. Quotes and spaces before the hash are skipped, and a url that does not start with a
// hash is ignored.
void AppendUrls(std::string_view text, std::vector<std::string>& references) {
    for (size_t start = text.find("url("); start != std::string_view::npos; start = text.find("url(", start + 1)) {
        const size_t hash = text.find_first_not_of("\"' ", start + std::string_view("url(").size());
        if (hash != std::string_view::npos && text[hash] == '#') {
            references.emplace_back(text.substr(hash, text.find_first_of("\"' )", hash) - hash));
        }
    }
}

std::vector<std::string> ReferencesOf(const Element& element) {
    std::vector<std::string> references;
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (std::string_view(attribute->Name()).ends_with("href") && attribute->Value()[0] == '#') {
            references.emplace_back(attribute->Value());
        } else {
            AppendUrls(attribute->Value(), references);
        }
    }
    if (IsNamed(element, "style") && element.GetText()) {
        AppendUrls(element.GetText(), references);
    }
    return references;
}

Element& Clone(const Element& element, tinyxml2::XMLDocument& document) {
    return *element.DeepClone(&document)->ToElement();
}

/// An empty group with the element's attributes.
Element& GroupLike(const Element& element, tinyxml2::XMLDocument& document) {
    Element& group = *element.ShallowClone(&document)->ToElement();
    group.SetName("g");
    // The id stays off the copy, since the piece may also hold a faithful copy of the ancestor
    // under it.
    group.DeleteAttribute("id");
    return group;
}

Element& InsertAfter(Element& element, const char* name) {
    return *element.Parent()->InsertAfterChild(&element, element.GetDocument()->NewElement(name))->ToElement();
}

} // namespace

SvgDocument::SvgDocument(const std::filesystem::path& path) {
    Element& root = LoadXml(path, mXml);
    if (!IsNamed(root, "svg")) {
        Fail(OriginOf(root), "the root element is not <svg>");
    }
    ResolveIncludes(root, path);
    for (Element* element : SubtreeOf(root)) {
        Register(*element);
    }
    ExpandDevices(root);
}

void SvgDocument::Register(Element& element) {
    if (IsNamed(element, "style")) {
        mStyles.push_back(&element);
    }
    if (const char* id = element.Attribute("id")) {
        const auto [entry, isNew] = mById.emplace(std::string("#") + id, &element);
        if (!isNew) {
            Fail(OriginOf(element), std::string("the id '") + id + "' is already used at " + OriginOf(*entry->second));
        }
    }
}

void SvgDocument::ExpandDevices(Element& element) {
    // Children go first, so an outer device works on inner ones already turned into plain SVG.
    for (Element* child : ChildrenOf(element)) {
        ExpandDevices(*child);
    }
    Element* subject = &element;
    for (const Device& device : kDevices) {
        if (const char* text = subject->Attribute(device.mark)) {
            const Settings settings(OriginOf(*subject), text);
            // Removed before wrapping, or Wrap would carry the mark over to the wrapper.
            subject->DeleteAttribute(device.mark);
            Element& wrapper = Wrap(*subject);
            device.expand(*this, *subject, settings);
            settings.RejectUnread();
            // The next device acts on the result of this one: with both data-mosaic and
            // data-repeat, the repeat gets the group that holds the finished glass.
            subject = &wrapper;
        }
    }
}

Rect SvgDocument::ViewBox() {
    const Settings root = AttributesOf(Root());
    if (root.Has("viewBox")) {
        return root.Rectangle("viewBox");
    }
    return {0, 0, RoundToInt(root.Number("width")), RoundToInt(root.Number("height"))};
}

double SvgDocument::Scale() {
    const double viewWidth = ViewBox().width;
    // A width of 200 over a viewBox 100 wide gives 2; without a width the scale is 1.
    return AttributesOf(Root()).Number("width", viewWidth) / viewWidth;
}

std::vector<Element*> SvgDocument::Marked(std::initializer_list<const char*> marks) {
    std::vector<Element*> elements = SubtreeOf(Root());
    std::erase_if(elements, [marks](Element* element) {
        const auto has = [element](const char* mark) { return element->Attribute(mark) != nullptr; };
        return std::none_of(marks.begin(), marks.end(), has) || IsDefinition(*element);
    });
    return elements;
}

Element& SvgDocument::Find(const std::string& reference, const Element& user) {
    const auto found = mById.find(reference);
    if (found == mById.end()) {
        Fail(OriginOf(user), "nothing is called '" + reference + "'");
    }
    return *found->second;
}

void SvgDocument::DropPreviews() {
    for (Element* element : SubtreeOf(Root())) {
        if (element->Attribute(kPreviewMark)) {
            Conceal(*element);
        }
    }
}

Drawing SvgDocument::Whole() {
    return Extract(Root(), Ancestry::Placement);
}

Drawing SvgDocument::Placed(Element& element) {
    return Extract(element, Ancestry::Placement);
}

Drawing SvgDocument::Local(Element& element) {
    return Extract(element, Ancestry::PaintOnly);
}

Drawing SvgDocument::Extract(Element& element, Ancestry ancestry) {
    tinyxml2::XMLDocument piece;
    Element& subject = Clone(element, piece);
    if (&element == &Root()) {
        // The markup becomes the content of another svg element, so the root turns into a group.
        // Its layers stay visible, unlike those nested in a smaller piece.
        subject.SetName("g");
    } else {
        for (Element* inner : SubtreeOf(subject)) {
            if (inner != &subject && (inner->Attribute(kLayerMark) || inner->Attribute(kBoxMark))) {
                Conceal(*inner);
            }
        }
    }

    Element* top = &subject;
    for (Element* ancestor = ParentOf(element); ancestor; ancestor = ParentOf(*ancestor)) {
        Element& group = GroupLike(*ancestor, piece);
        if (ancestry == Ancestry::PaintOnly) {
            for (const char* attribute : kPlacementAttributes) {
                group.DeleteAttribute(attribute);
            }
        }
        group.InsertEndChild(top);
        top = &group;
    }
    piece.InsertEndChild(top);
    // Waits until the ancestors are attached, because it walks up from the subject through all of
    // them.
    Reveal(subject);

    // Of two elements with one id the first counts, so the faithful copies go before the altered subject.
    Element& definitions = *piece.InsertFirstChild(piece.NewElement("defs"))->ToElement();
    // Shared by the styles and the drawing, so a definition that both use is copied once.
    std::set<std::string> copied;
    for (Element* style : mStyles) {
        CopyDefinitions(*definitions.InsertEndChild(&Clone(*style, piece))->ToElement(), definitions, copied);
    }
    CopyDefinitions(*top, definitions, copied);

    // Compact output adds no whitespace, which could show up inside text.
    tinyxml2::XMLPrinter printer(nullptr, true);
    piece.Print(&printer);
    return {printer.CStr(), OriginOf(element)};
}

void SvgDocument::CopyDefinitions(Element& user, Element& definitions, std::set<std::string>& copied) {
    for (const Element* element : SubtreeOf(user)) {
        for (const std::string& reference : ReferencesOf(*element)) {
            // Noting the reference before following it ends the recursion when definitions refer
            // to each other.
            if (copied.insert(reference).second) {
                Element& copy = Clone(Find(reference, *element), *definitions.GetDocument());
                definitions.InsertEndChild(&copy);
                CopyDefinitions(copy, definitions, copied);
            }
        }
    }
}

Element& SvgDocument::Wrap(Element& element) {
    if (&element == &Root() || IsNamed(element, "symbol")) {
        Fail(OriginOf(element), "a device belongs on a shape or a group");
    }
    Element& wrapper = InsertAfter(element, "g");
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute;) {
        // Fetched early, because deleting the attribute would leave nothing to step on from.
        const tinyxml2::XMLAttribute* next = attribute->Next();
        if (BelongsToWrapper(attribute->Name())) {
            wrapper.SetAttribute(attribute->Name(), attribute->Value());
            element.DeleteAttribute(attribute->Name());
        }
        attribute = next;
    }
    if (const char* id = wrapper.Attribute("id")) {
        // Register would reject this id as a duplicate. Pointing the entry at the wrapper makes
        // references reach the element with its transform and other placement.
        mById[std::string("#") + id] = &wrapper;
    }
    wrapper.InsertEndChild(&element);
    return wrapper;
}

std::string SvgDocument::Name(Element& element) {
    // The map grows with each registration, so seven ids give made-7 and then made-8. Naming an
    // element twice replaces its id and breaks references to the first, so call this once for
    // each.
    const std::string id = "made-" + std::to_string(mById.size());
    element.SetAttribute("id", id.c_str());
    Register(element);
    return "#" + id;
}

Element& Append(Element& parent, const char* name, Attributes attributes) {
    Element& child = *parent.InsertNewChildElement(name);
    for (const auto& [attribute, value] : attributes) {
        child.SetAttribute(attribute, value.c_str());
    }
    return child;
}

void Conceal(Element& element) {
    // InsertEndChild moves the element rather than copying it, so pointers to it and its entry in
    // the id map stay valid.
    InsertAfter(element, "defs").InsertEndChild(&element);
}

void Reveal(Element& element) {
    for (Element* shown = &element; shown; shown = ParentOf(*shown)) {
        shown->DeleteAttribute("display");
    }
}

} // namespace baker

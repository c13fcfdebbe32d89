/*
 * Turns the XML text of an effect file into folders of finished effects and stops at the first
 * mistake. ParseFile loads the document; Parser reads the atlases, then the other entries from top
 * to bottom, so a base has to stand above its use. Emitters and shared kinds are kept as drafts
 * that later elements copy and change, and FinishEffect makes the stored Effect from an emitter's
 * draft. A mistake is noted by Fail, whose false travels up to Parse. The counts of kinds and
 * particles run over the whole file.
 */
#include "Platform/Particles/FileParser.h"

#include "Platform/Particles/KindDraft.h"

#include <tinyxml2.h>

#include <algorithm>
#include <map>

namespace platform::particles {
namespace {

using Element = tinyxml2::XMLElement;
using Text = std::string_view;

// Bases let a short text describe a great deal, so what a file may ask for is bounded.
constexpr std::size_t kMaxKindsPerEmitter = 32;
constexpr std::size_t kMaxKindsPerFile = 4096;
constexpr std::size_t kMaxPicturesPerKind = 64;
constexpr std::size_t kMaxParticlesPerEmitter = 20'000;
constexpr std::size_t kMaxParticlesPerFile = 500'000;
constexpr Limits kDuration{0.05f, kLongestSeconds};
constexpr Limits kWarmUp{0.0f, kLongestSeconds};
constexpr Limits kScale{0.01f, 100.0f};
constexpr Limits kPixelSize{1.0f, 16384.0f};
constexpr Limits kPixelPosition{0.0f, 16384.0f};

// An emitter as written, before its scale and accent are applied. It is kept after its effect is
// made, so that an emitter based on it can change the settings and kinds first.
struct EmitterDraft {
    EmitterSettings settings;
    std::vector<KindDraft> kinds;
};

// The transparent comparison lets find take a string_view without building a string.
template <typename Value>
using ByName = std::map<std::string, Value, std::less<>>;

Text AttributeOf(const Element& element, const char* name) {
    const char* value = element.Attribute(name);
    return value != nullptr ? value : "";
}

std::string Quoted(Text text) {
    return '"' + std::string(text) + '"';
}

bool SetEmitterAttribute(EmitterSettings& settings, Text name, Text value) {
    return (name == "duration" && ReadNumber(value, kDuration, settings.duration)) ||
           (name == "warm-up" && ReadNumber(value, kWarmUp, settings.warmUp)) ||
           (name == "scale" && ReadNumber(value, kScale, settings.scale)) ||
           (name == "accent" && ReadColor(value, settings.accent)) ||
           (name == "random" && ReadFlag(value, settings.random));
}

/// Every step returns false after it has noted what is wrong.
class Parser {
public:
    explicit Parser(std::string& error) : mError(error) {}

    std::optional<FileContents> Parse(const Element& root) {
        // The root must be folder 0: ReadEntries starts there, and File takes 0 as the root.
        mContents.folders.emplace_back();
        if (Text(root.Name()) != "effects") {
            Fail(root, "the root must be <effects>");
            return std::nullopt;
        }
        // Atlases come first wherever they stand, so that a tool can append them.
        for (const Element* atlas = root.FirstChildElement("atlas"); atlas != nullptr;
             atlas = atlas->NextSiblingElement("atlas")) {
            if (!ReadAtlas(*atlas)) {
                return std::nullopt;
            }
        }
        return ReadEntries(root, 0) ? std::optional(std::move(mContents)) : std::nullopt;
    }

private:
    // Builds a message such as 12: kind "spark": is defined twice. The result is always false, so
    // that a caller can write its check, then || and Fail, in one expression.
    bool Fail(const Element& element, const std::string& what) {
        const Text name = AttributeOf(element, "name");
        mError = std::to_string(element.GetLineNum()) + ": " + element.Name() +
                 (name.empty() ? "" : " " + Quoted(name)) + ": " + what;
        return false;
    }

    bool RequireName(const Element& element, Text& name) {
        name = AttributeOf(element, "name");
        return !name.empty() || Fail(element, "needs a name");
    }

    bool RequireNumber(const Element& element, const char* name, Limits limits, float& number) {
        return ReadNumber(AttributeOf(element, name), limits, number) ||
               Fail(element, std::string("missing or invalid ") + name);
    }

    /// Reads the children, all of which must have the tag, until one fails.
    template <typename Reader>
    bool ReadChildren(const Element& parent, Text tag, Reader read) {
        for (const Element* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
            if (!(child->Name() == tag ? read(*child) : Fail(*child, "is not allowed here"))) {
                return false;
            }
        }
        return true;
    }

    /// Hands every attribute but the name and the base to `set`.
    template <typename Setter>
    bool ReadAttributes(const Element& element, Setter set) {
        for (const auto* attribute = element.FirstAttribute(); attribute != nullptr; attribute = attribute->Next()) {
            const Text name = attribute->Name();
            if (name != "name" && name != "base" && !set(name, attribute->Value())) {
                return Fail(element, "cannot use " + std::string(name) + "=" + Quoted(attribute->Value()));
            }
        }
        return true;
    }

    template <typename Draft>
    bool CopyBase(const Element& element, const ByName<Draft>& known, Draft& draft) {
        const char* base = element.Attribute("base");
        if (base == nullptr) {
            return true;
        }
        const auto found = known.find(base);
        if (found == known.end()) {
            return Fail(element, "its base " + Quoted(base) + " is not defined above");
        }
        // Replaces the whole draft, a kind's name included, so this has to run before the
        // element's own attributes are read.
        draft = found->second;
        return true;
    }

    bool ReadAtlas(const Element& atlas) {
        const Text file = AttributeOf(atlas, "file");
        if (file.empty()) {
            return Fail(atlas, "needs a file");
        }
        // Goes in before the pictures are read, as ReadPicture takes the last atlas for its own.
        mContents.atlases.push_back({std::string(file)});
        Point size;
        return ReadSize(atlas, size) &&
               ReadChildren(atlas, "picture", [&](const Element& picture) { return ReadPicture(picture, size); });
    }

    bool ReadSize(const Element& element, Point& size) {
        return RequireNumber(element, "width", kPixelSize, size.x) &&
               RequireNumber(element, "height", kPixelSize, size.y);
    }

    bool ReadPicture(const Element& element, Point atlasSize) {
        Text name;
        Point corner;
        Point size;
        if (!RequireName(element, name) || !RequireNumber(element, "x", kPixelPosition, corner.x) ||
            !RequireNumber(element, "y", kPixelPosition, corner.y) || !ReadSize(element, size)) {
            return false;
        }
        // In an atlas of 256 by 128, a picture at 64, 32 that is 64 wide and 32 high gets the
        // corners 0.25, 0.25 and 0.5, 0.5 and a height per width of 0.5.
        const Picture picture{mContents.atlases.size() - 1,
                              {corner.x / atlasSize.x, corner.y / atlasSize.y},
                              {(corner.x + size.x) / atlasSize.x, (corner.y + size.y) / atlasSize.y},
                              size.y / size.x};
        if (picture.bottomRight.x > 1.0f || picture.bottomRight.y > 1.0f) {
            return Fail(element, "reaches outside its atlas");
        }
        // Picture names must differ across all atlases, since kinds find them by name alone.
        return mPictures.emplace(name, picture).second || Fail(element, "is defined twice");
    }

    bool ReadEntries(const Element& parent, std::size_t folder) {
        for (const Element* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
            if (!ReadEntry(*child, folder)) {
                return false;
            }
        }
        return true;
    }

    bool ReadEntry(const Element& element, std::size_t folder) {
        const Text tag = element.Name();
        if (tag == "emitter") {
            return ReadEmitter(element, folder);
        }
        if (tag == "kind") {
            return ReadSharedKind(element);
        }
        if (tag == "folder") {
            return ReadFolder(element, folder);
        }
        // Parse has already read the atlases, so here they are only let through, and only at the
        // root.
        return (tag == "atlas" && folder == 0) || Fail(element, "is not allowed here");
    }

    bool ReadFolder(const Element& element, std::size_t parent) {
        Text name;
        if (!RequireName(element, name)) {
            return false;
        }
        std::vector<FileContents::Entry>& siblings = mContents.folders[parent].entries;
        const auto isNamesake = [name](const auto& entry) { return !entry.effect && entry.name == name; };
        // SetCurrentFolder takes ".." for the parent, so no folder may be called that. Only
        // folders are compared, so an emitter and a folder may share a name.
        if (name == ".." || std::any_of(siblings.begin(), siblings.end(), isNamesake)) {
            return Fail(element, "the name is taken");
        }
        const std::size_t folder = mContents.folders.size();
        // Must come before the new folder is added: siblings refers into mContents.folders, and
        // growing that vector may move its elements and leave the reference dangling.
        siblings.push_back({std::string(name), nullptr, folder});
        mContents.folders.push_back({parent, {}});
        return ReadEntries(element, folder);
    }

    bool ReadSharedKind(const Element& element) {
        Text name;
        KindDraft kind;
        // The kind is registered last, so it cannot be its own base. Shared kinds have one set of
        // names for the whole file, whatever folder they stand in.
        return RequireName(element, name) && CopyBase(element, mSharedKinds, kind) && ReadKind(element, kind) &&
               CountKind(element) && (mSharedKinds.emplace(name, kind).second || Fail(element, "is defined twice"));
    }

    bool ReadKind(const Element& element, KindDraft& kind) {
        if (const Element* child = element.FirstChildElement()) {
            return Fail(*child, "is not allowed here");
        }
        // Without a name of its own, a kind keeps the one copied from its base, and a derived
        // emitter can change it under that name.
        if (const char* name = element.Attribute("name")) {
            kind.name = name;
        }
        return ReadAttributes(element, [&](Text attribute, Text value) {
            return attribute == "picture" ? FindPictures(value, kind.pictures) : kind.Set(attribute, value);
        });
    }

    bool FindPictures(Text names, std::vector<Picture>& pictures) const {
        pictures.clear();
        for (const Text name : SplitWords(names)) {
            const auto found = mPictures.find(name);
            // Emitter::ListFrom takes the atlas of the first picture for the whole kind, so
            // pictures from a second atlas are refused.
            if (found == mPictures.end() || (!pictures.empty() && found->second.atlas != pictures.front().atlas)) {
                return false;
            }
            pictures.push_back(found->second);
        }
        return !pictures.empty() && pictures.size() <= kMaxPicturesPerKind;
    }

    bool CountKind(const Element& element) {
        return ++mKindCount <= kMaxKindsPerFile || Fail(element, "the file has too many kinds");
    }

    bool ReadEmitter(const Element& element, std::size_t folder) {
        Text name;
        EmitterDraft draft;
        const auto set = [&](Text key, Text value) { return SetEmitterAttribute(draft.settings, key, value); };
        if (!RequireName(element, name) || !CopyBase(element, mEmitters, draft) || !ReadAttributes(element, set) ||
            !ReadChildren(element, "kind", [&](const Element& kind) { return ReadOwnKind(kind, draft.kinds); })) {
            return false;
        }
        auto effect = std::make_shared<Effect>();
        if (!FinishEffect(element, draft, *effect)) {
            return false;
        }
        mContents.folders[folder].entries.push_back({std::string(name), std::move(effect)});
        // Assigned rather than emplaced: an emitter may reuse a name, and those below then build
        // on the latest one, in whatever folder it stands. As this comes last, an emitter that
        // names itself as base gets the earlier one of that name, or fails if there is none.
        mEmitters[std::string(name)] = std::move(draft);
        return true;
    }

    /// Changes the emitter's kind of the same name, or adds one.
    bool ReadOwnKind(const Element& element, std::vector<KindDraft>& kinds) {
        // An inherited kind named smoke is changed by a kind element named smoke, but an element
        // that also has a base is added beside it as a new kind.
        if (const Text name = AttributeOf(element, "name"); !name.empty() && element.Attribute("base") == nullptr) {
            for (KindDraft& kind : kinds) {
                if (kind.name == name) {
                    return ReadKind(element, kind);
                }
            }
        }
        if (kinds.size() == kMaxKindsPerEmitter) {
            return Fail(element, "the emitter has too many kinds");
        }
        KindDraft& kind = kinds.emplace_back();
        return CopyBase(element, mSharedKinds, kind) && ReadKind(element, kind);
    }

    // Checks what can be judged only once the base, the attributes and the kinds are all in, since
    // a later one may change an earlier one.
    bool FinishEffect(const Element& element, const EmitterDraft& draft, Effect& effect) {
        effect.duration = draft.settings.duration;
        effect.warmUp = draft.settings.warmUp;
        effect.random = draft.settings.random;
        std::size_t particles = 0;
        for (const KindDraft& kind : draft.kinds) {
            if (kind.pictures.empty()) {
                return Fail(element, "its kind " + Quoted(kind.name) + " has no picture");
            }
            // With a duration of 2 and no earlier end, a delay of 2 is refused. The emitter's
            // stream clock needs some running time in each pass.
            if (kind.delay >= std::min(kind.until, effect.duration)) {
                return Fail(element, "its kind " + Quoted(kind.name) + " is delayed beyond its end");
            }
            // Counted here and not where the kind is read, because inherited kinds are finished
            // anew for each emitter and take up room each time.
            if (!CountKind(element)) {
                return false;
            }
            effect.kinds.push_back(kind.Finish(draft.settings));
            particles += effect.kinds.back().capacity;
        }
        // Both limits may be reached but not passed: 25 emitters of 20000 particles fill the
        // file's 500000, and one particle more fails.
        mParticleCount += particles;
        return (particles <= kMaxParticlesPerEmitter && mParticleCount <= kMaxParticlesPerFile) ||
               Fail(element, "too many particles could be alive at once");
    }

    std::string& mError;
    // Moved out by Parse, so a Parser serves for one document.
    FileContents mContents;
    ByName<Picture> mPictures;
    ByName<KindDraft> mSharedKinds;
    ByName<EmitterDraft> mEmitters;
    std::size_t mKindCount = 0;
    std::size_t mParticleCount = 0;
};

} // namespace

std::optional<FileContents> ParseFile(std::string_view text, std::string& error) {
    tinyxml2::XMLDocument document;
    // The size is passed along because a string_view need not end in a zero.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr) {
        error = std::to_string(document.ErrorLineNum()) + ": not well-formed XML";
        return std::nullopt;
    }
    // The document must outlive the parser, whose string views point into it; the names and file
    // paths in the result are copied into strings of their own.
    return Parser(error).Parse(*document.RootElement());
}

} // namespace platform::particles

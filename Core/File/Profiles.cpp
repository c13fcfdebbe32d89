/*
 * Keeps the profiles as an XML document in memory and writes it back whole. Load reads the stored
 * file or starts an empty root, then selects a profile; SelectProfile calls it when nothing is
 * loaded yet. mRoot and mCurrent point into mDocument, so replacing the document or deleting an
 * element means setting them anew. mMayOverwrite guards the stored file: it turns false when
 * reading, setting aside or copying that file fails, and Save then refuses until another Load.
 */
#include "Core/File/Profiles.h"

#include "Core/Base/Log.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"
#include "Core/File/UserDataFileContainer.h"
#include "Core/File/XmlFile.h"

#include <utility>

namespace file {
namespace {

namespace win32 = platform::win32;

constexpr std::u16string_view kFileName = u"profiles.xml";
constexpr const char* kRootTag = "Profiles";
constexpr const char* kProfileTag = "Profile";
constexpr const char* kCurrentAttribute = "currentProfile";
constexpr const char* kNameAttribute = "name";

std::u16string StorePath() {
    return Join(UserDataFileContainer::Instance().GetRootPath(), kFileName);
}

std::u16string FreePathForDamagedStore() {
    // Counts up to the first free name, so earlier damaged files are kept: with
    // "profiles.xml.damaged-1" present the answer ends in "-2".
    for (int number = 1;; ++number) {
        std::u16string path = base::Format(u"%s.damaged-%d", StorePath(), number);
        if (win32::FindFile(path) == win32::EntryKind::Missing) {
            return path;
        }
    }
}

std::optional<std::string> ReadStore() {
    const auto stream = UserDataFileContainer::Instance().OpenFile(kFileName);
    return stream ? base::ReadAll(*stream) : std::nullopt;
}

/// The parser lets some text pass outside the root, but would refuse it in the form in which it is written back.
void DropStrayText(tinyxml2::XMLDocument& document) {
    // `next` moves on before the node is deleted, as a deleted node can no longer be asked for its
    // sibling.
    for (tinyxml2::XMLNode* next = document.FirstChild(); next != nullptr;) {
        if (tinyxml2::XMLNode* node = std::exchange(next, next->NextSibling()); node->ToText() != nullptr) {
            document.DeleteChild(node);
        }
    }
}

LFResultEnum WriteFile(std::u16string_view path, std::string_view bytes) {
    // The view is captured without a copy of the bytes, which holds because ReplaceFile runs the
    // lambda before it returns.
    return ReplaceFile(path, [bytes](base::Stream& stream) { return base::WriteAll(stream, bytes); });
}

} // namespace

// Defined here, where tinyxml2::XMLDocument is complete; the header only declares it, and
// unique_ptr needs the whole type to delete it.
Profiles::Profiles() = default;

Profiles::~Profiles() {
    if (mDocument) {
        IgnoreResult(Save());
    }
}

std::vector<base::SingletoneBase*> Profiles::GetDependencies() {
    // The last save happens at exit, and a failure must still reach the log.
    return {&UserDataFileContainer::Instance(), &base::MainLog::Instance()};
}

void Profiles::Load() {
    mDocument = std::make_unique<tinyxml2::XMLDocument>();
    mRoot = nullptr;
    mMayOverwrite = true;
    if (UserDataFileContainer::Instance().FileExists(kFileName)) {
        ReadStoredFile();
    }
    // Reached with no file, an unreadable one or one without a usable root. A failed parse may
    // leave remnants, so the document starts afresh.
    if (mRoot == nullptr) {
        mDocument = std::make_unique<tinyxml2::XMLDocument>();
        mRoot = mDocument->InsertEndChild(mDocument->NewElement(kRootTag))->ToElement();
    }
    const char* current = mRoot->Attribute(kCurrentAttribute);
    // A stored placeholder is not simply selected again: the file may hold players, and
    // SelectFirstPlayer prefers them.
    if (current != nullptr && base::StringToWide(current) != kDefaultProfileName) {
        SelectProfile(base::StringToWide(current));
    } else {
        SelectFirstPlayer();
    }
}

void Profiles::ReadStoredFile() {
    // Cleared so that a failure which sets no code is not logged with an older one.
    win32::ClearLastError();
    const auto bytes = ReadStore();
    if (!bytes) {
        const std::string reason = win32::GetLastErrorText();
        LF_LOG(u"Cannot read '%s': %s; it is left as it is, and this run is not saved\n") % StorePath() % reason;
        mMayOverwrite = false;
        return;
    }
    base::MemoryStream stream(*bytes);
    if (Succeeded(ReadXml(stream, StorePath(), *mDocument))) {
        DropStrayText(*mDocument);
        mRoot = mDocument->FirstChildElement(kRootTag);
    }
    if (mRoot == nullptr) {
        SetFileAside();
    }
}

void Profiles::SetFileAside() {
    const std::u16string path = FreePathForDamagedStore();
    win32::ClearLastError();
    mMayOverwrite = win32::MoveFile(StorePath(), path);
    if (mMayOverwrite) {
        LF_LOG(u"'%s' cannot be used; it is kept as '%s'\n") % StorePath() % path;
    } else {
        const std::string reason = win32::GetLastErrorText();
        LF_LOG(u"'%s' can be neither used nor renamed: %s; this run is not saved\n") % StorePath() % reason;
    }
}

void Profiles::KeepCopyOfFile() {
    if (!UserDataFileContainer::Instance().FileExists(kFileName)) {
        return;
    }
    const std::u16string path = FreePathForDamagedStore();
    if (const auto bytes = ReadStore(); bytes && Succeeded(WriteFile(path, *bytes))) {
        LF_LOG(u"A copy of '%s' is kept as '%s'\n") % StorePath() % path;
    } else {
        LF_LOG(u"Cannot keep a copy of '%s'; this run is not saved\n") % StorePath();
        // Saving now would overwrite the only copy of the data.
        mMayOverwrite = false;
    }
}

LFResultEnum Profiles::Save() {
    if (!mDocument || !mMayOverwrite) {
        return LFResultEnum::Failure;
    }
    tinyxml2::XMLPrinter printer;
    mDocument->Print(&printer);
    // The printer owns the text, so it must outlive the write.
    return WriteFile(StorePath(), printer.CStr());
}

void Profiles::SelectProfile(std::u16string_view name) {
    // Load itself comes back here, but with mRoot set, so it is not entered twice. Afterwards the
    // requested name replaces the one Load chose.
    if (mRoot == nullptr) {
        Load();
    }
    const std::string utf8Name = base::WideToString(name);
    mCurrent = FindProfile(name);
    if (mCurrent == nullptr) {
        mCurrent = mRoot->InsertNewChildElement(kProfileTag);
        mCurrent->SetAttribute(kNameAttribute, utf8Name.c_str());
    }
    mRoot->SetAttribute(kCurrentAttribute, utf8Name.c_str());
}

void Profiles::SelectFirstPlayer() {
    std::vector<std::u16string> names = GetProfileNames();
    // The placeholder is no player: with it and "P1" stored, "P1" is chosen.
    std::erase(names, kDefaultProfileName);
    SelectProfile(names.empty() ? kDefaultProfileName : names.front());
}

void Profiles::DeleteProfile(std::u16string_view name) {
    tinyxml2::XMLElement* profile = FindProfile(name);
    if (profile == nullptr) {
        return;
    }
    // Asked before the deletion, which leaves mCurrent dangling until SelectFirstPlayer sets it.
    // With no player left, that selects the placeholder.
    const bool wasCurrent = profile == mCurrent;
    mRoot->DeleteChild(profile);
    if (wasCurrent) {
        SelectFirstPlayer();
    }
}

tinyxml2::XMLElement* Profiles::FindProfile(std::u16string_view name) const {
    // Compared as wide text, so that every listed name is found even when the file's UTF-8 is broken.
    for (tinyxml2::XMLElement& profile : Children(mRoot, kProfileTag)) {
        if (const char* stored = profile.Attribute(kNameAttribute);
            stored != nullptr && base::StringToWide(stored) == name) {
            return &profile;
        }
    }
    return nullptr;
}

std::u16string Profiles::GetCurrentProfileName() const {
    return mCurrent != nullptr ? base::StringToWide(AttributeText(*mCurrent, kNameAttribute)) : u"";
}

std::vector<std::u16string> Profiles::GetProfileNames() const {
    std::vector<std::u16string> names;
    for (const tinyxml2::XMLElement& profile : Children(mRoot, kProfileTag)) {
        // Profiles without a name are left out; FindProfile passes over them too.
        if (const char* name = profile.Attribute(kNameAttribute)) {
            names.push_back(base::StringToWide(name));
        }
    }
    return names;
}

} // namespace file

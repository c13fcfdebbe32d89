/*
 * Keeps the player's progress in memory and mirrors it in one element of the current profile.
 * Setters store a value, mostly through the range checks in Stored, and then call Changed(), which
 * saves at once or, while a Batch is open, leaves one save for its end. Load() uses the checks in
 * Stored without Changed(), so reading a profile doesn't save it again. The sound and window
 * settings share the element, so Save() writes them too, while PlayerSettings::Read() fetches them
 * on its own.
 */
#include "Game/Level/Tables/PlayerProgress.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/Profiles.h"
#include "Core/File/XmlFile.h"
#include "Game/Level/Tables/GameConfig.h"

#include <algorithm>
#include <utility>

namespace {

using tinyxml2::XMLElement;

constexpr const char* kElementTag = "GameProfile";
/// Leaves room to add any prize.
constexpr int kMostCrystals = 999'999'999;

bool IsLevelIndex(int index) {
    return index >= 0 && index < kLevelCount;
}

// Null when there is no profile or it has nothing stored yet; Load() and PlayerSettings::Read()
// then keep their defaults.
XMLElement* FindStoredElement() {
    XMLElement* profile = file::Profiles::Instance().GetCurrentProfile();
    return profile != nullptr ? profile->FirstChildElement(kElementTag) : nullptr;
}

// An absent attribute leaves the default in place; a stored 1.7 is read as 1.
void ReadVolume(const XMLElement& element, const char* attribute, float& volume) {
    if (const char* text = element.Attribute(attribute)) {
        volume = std::clamp(base::StringToFloat(text), 0.0f, 1.0f);
    }
}

void WriteSettings(const PlayerSettings& settings, XMLElement& element) {
    element.SetAttribute("sounds_volume", base::FloatToString(settings.soundVolume).c_str());
    element.SetAttribute("music_volume", base::FloatToString(settings.musicVolume).c_str());
    element.SetAttribute("is_windowed", settings.windowed ? 1 : 0);
}

void AddChild(XMLElement& parent, const char* tag, std::initializer_list<std::pair<const char*, int>> attributes) {
    XMLElement* child = parent.InsertNewChildElement(tag);
    for (const auto& [name, value] : attributes) {
        child->SetAttribute(name, value);
    }
}

/// Goes on after damage, so that everything else is still read.
class AttributeReader {
public:
    std::optional<std::string_view> Text(const XMLElement& element, const char* attribute) {
        const char* text = element.Attribute(attribute);
        // The view is built only from text that exists. It points into the XML document, so it
        // must not outlive the element.
        return Check(text != nullptr, element, attribute) ? std::optional<std::string_view>(text) : std::nullopt;
    }

    std::optional<int> Number(const XMLElement& element, const char* attribute) {
        const auto text = Text(element, attribute);
        return text ? std::optional(base::StringToInt(*text)) : std::nullopt;
    }

    // Records damage and hands the test back for use in a condition. mResult never returns to Ok,
    // so one bad attribute marks the whole read as failed.
    bool Check(bool usable, const XMLElement& element, const char* attribute) {
        if (!usable) {
            LF_LOG(u"profiles.xml, line %d: '%s' has no usable '%s'\n") % element.GetLineNum() % element.Name() %
                attribute;
            mResult = LFResultEnum::Failure;
        }
        return usable;
    }

    LFResultEnum Result() const { return mResult; }

private:
    LFResultEnum mResult = LFResultEnum::Ok;
};

} // namespace

PlayerSettings PlayerSettings::Read() {
    PlayerSettings settings;
    if (const XMLElement* element = FindStoredElement()) {
        ReadVolume(*element, "sounds_volume", settings.soundVolume);
        ReadVolume(*element, "music_volume", settings.musicVolume);
        settings.windowed = file::AttributeText(*element, "is_windowed") == "1";
    }
    return settings;
}

// Without a stored element the progress stays as Reset() left it, which is no failure. After
// damage the values that could be read are kept, and the file is copied at once, because the next
// Save() replaces the element.
LFResultEnum PlayerProgress::Load() {
    Reset();
    const XMLElement* element = FindStoredElement();
    if (element == nullptr || Succeeded(mStored.Read(*element))) {
        return LFResultEnum::Ok;
    }
    file::Profiles::Instance().KeepCopyOfFile();
    return LFResultEnum::Failure;
}

LFResultEnum PlayerProgress::Save() const {
    XMLElement* profile = file::Profiles::Instance().GetCurrentProfile();
    if (profile == nullptr) {
        return LFResultEnum::Ok;
    }
    // Removes duplicates too, so that no outdated entry survives. The settings go with the old
    // element, which is why they are written again below.
    while (XMLElement* old = FindStoredElement()) {
        profile->DeleteChild(old);
    }
    XMLElement& element = *profile->InsertNewChildElement(kElementTag);
    mStored.Write(element);
    WriteSettings(mCurrentSettings(), element);
    return file::Profiles::Instance().Save();
}

// Only the last open batch saves, and only if something changed. An inner batch stops at the count
// and leaves the flag set for the outer one; exchange() clears it for the next batch.
PlayerProgress::Batch::~Batch() {
    if (--mProgress.mOpenBatches == 0 && std::exchange(mProgress.mSaveDue, false)) {
        IgnoreResult(mProgress.Save());
    }
}

void PlayerProgress::Changed() {
    if (mOpenBatches > 0) {
        mSaveDue = true;
    } else {
        IgnoreResult(Save());
    }
}

// A negative index converts to a huge one, so it gives 0 like a level with no record.
int PlayerProgress::GetLevelStars(int levelIndex) const {
    const auto index = static_cast<std::size_t>(levelIndex);
    return index < mStored.stars.size() ? mStored.stars[index] : 0;
}

// Chapter 2, for example, covers the level indices 40 to 59.
int PlayerProgress::GetClusterStars(int chapter) const {
    int stars = 0;
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        stars += GetLevelStars(chapter * kLevelsPerChapter + level);
    }
    return stars;
}

// Chapter 0 is open, and a number outside the table counts as locked. Chapter 2 needs 40 level
// records and, in chapter 1, the stars that the config asks for.
bool PlayerProgress::IsClusterLocked(int chapter) const {
    if (chapter <= 0 || chapter >= kChapterCount) {
        return chapter != 0;
    }
    return GetLevelRecordCount() < chapter * kLevelsPerChapter ||
           GetClusterStars(chapter - 1) < mConfig.GetStarsToUnlockCluster();
}

bool PlayerProgress::IsTutorialComplete(int tutorial) const {
    const auto found = mStored.tutorials.find(tutorial);
    return found != mStored.tutorials.end() && found->second;
}

void PlayerProgress::SetLevelStars(int levelIndex, int stars) {
    mStored.SetStars(levelIndex, stars);
    Changed();
}

void PlayerProgress::SetCrystals(int count) {
    mStored.SetCrystals(count);
    Changed();
}

void PlayerProgress::SetLastCluster(int chapter) {
    mStored.SetLastChapter(chapter);
    Changed();
}

void PlayerProgress::AddBoughtSlot(int levelIndex) {
    mStored.AddBoughtSlot(levelIndex);
    Changed();
}

void PlayerProgress::SetUpgradeLevel(UpgradeKind kind, int level) {
    mStored.SetUpgradeLevel(static_cast<int>(kind), level);
    Changed();
}

void PlayerProgress::SetTutorialComplete(int tutorial) {
    mStored.tutorials[tutorial] = true;
    Changed();
}

// A bad index is dropped, which keeps a damaged file from growing the list. Index 4 in an empty
// list makes five entries, the first four with 0 stars; a lower index later never shrinks it.
void PlayerProgress::Stored::SetStars(int levelIndex, int count) {
    if (IsLevelIndex(levelIndex)) {
        const auto index = static_cast<std::size_t>(levelIndex);
        stars.resize(std::max(stars.size(), index + 1));
        stars[index] = std::clamp(count, 0, kMaxStars);
    }
}

void PlayerProgress::Stored::SetCrystals(int count) {
    crystals = std::clamp(count, 0, kMostCrystals);
}

void PlayerProgress::Stored::SetLastChapter(int chapter) {
    lastChapter = std::clamp(chapter, 0, kChapterCount - 1);
}

void PlayerProgress::Stored::AddBoughtSlot(int levelIndex) {
    if (IsLevelIndex(levelIndex)) {
        boughtSlots.insert(levelIndex);
    }
}

void PlayerProgress::Stored::SetUpgradeLevel(int kind, int level) {
    if (kind >= 0 && kind < kUpgradeKindCount) {
        upgradeLevels[static_cast<std::size_t>(kind)] = std::clamp(level, 0, kMaxUpgradeLevel);
    }
}

// Goes through the whole element whatever is missing: crystals and chapter fall back to 0, and an
// incomplete child is skipped, but each such gap turns the result into Failure. When a level
// occurs twice, the later entry wins.
LFResultEnum PlayerProgress::Stored::Read(const XMLElement& element) {
    AttributeReader read;
    SetCrystals(read.Number(element, "crystals").value_or(0));
    SetLastChapter(read.Number(element, "last_cluster").value_or(0));
    for (const XMLElement& level : file::Children(&element, "Level")) {
        const auto index = read.Number(level, "num");
        // Both numbers are read before the test, so that each missing one is logged.
        if (const auto count = read.Number(level, "stars"); index && count) {
            SetStars(*index, *count);
        }
    }
    for (const XMLElement& slot : file::Children(&element, "SlotMachine")) {
        if (const auto index = read.Number(slot, "num")) {
            AddBoughtSlot(*index);
        }
    }
    for (const XMLElement& upgrade : file::Children(&element, "BonusUpgrade")) {
        const auto kind = read.Number(upgrade, "num");
        const auto level = read.Number(upgrade, "upgrade");
        // SetUpgradeLevel() would drop an unknown kind silently; the check here reports it as
        // damage.
        if (kind && level && read.Check(*kind >= 0 && *kind < kUpgradeKindCount, upgrade, "num")) {
            SetUpgradeLevel(*kind, *level);
        }
    }
    for (const XMLElement& tutorial : file::Children(&element, "Tutorial")) {
        const auto number = read.Number(tutorial, "level");
        if (const auto complete = read.Text(tutorial, "complete"); number && complete && *number >= 0) {
            tutorials[*number] = base::StringToBool(*complete);
        }
    }
    return read.Result();
}

// The counterpart of Read(), so tags and attribute names must match those there. List positions
// serve as numbers, so levels count from 0 here, though the level table counts from 1.
void PlayerProgress::Stored::Write(XMLElement& element) const {
    element.SetAttribute("crystals", crystals);
    element.SetAttribute("last_cluster", lastChapter);
    int levelIndex = 0;
    for (const int count : stars) {
        AddChild(element, "Level", {{"num", levelIndex++}, {"stars", count}});
    }
    for (const int index : boughtSlots) {
        AddChild(element, "SlotMachine", {{"num", index}});
    }
    int kind = 0;
    for (const int level : upgradeLevels) {
        AddChild(element, "BonusUpgrade", {{"num", kind++}, {"upgrade", level}});
    }
    for (const auto& [number, complete] : tutorials) {
        AddChild(element, "Tutorial", {{"level", number}, {"complete", complete ? 1 : 0}});
    }
}

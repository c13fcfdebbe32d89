#pragma once

// The players' profiles: "profiles.xml" in the per-user folder. The store knows only names; the game keeps its data
// inside the current "Profile" element. Selecting and deleting do not save. No failure destroys what the file held.

#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace file {

/// The placeholder that is current while there is no player.
inline constexpr std::u16string_view kDefaultProfileName = u"Player01234567890123456789";

class Profiles final : public base::Singletone<Profiles> {
public:
    Profiles();
    /// Saves once more, if the store was loaded.
    ~Profiles() override;

    std::vector<SingletoneBase*> GetDependencies() override;

    /// Always leaves a current profile, and the placeholder only while there is no player. A file that cannot be used
    /// is set aside under another name; one that cannot be read is left alone, and nothing is saved over it.
    void Load();
    /// A failure is logged and leaves the old file.
    LFResultEnum Save();
    /// For a file whose profiles turn out to be damaged: copies it beside itself before a save overwrites it.
    void KeepCopyOfFile();

    /// Creates the profile when it is missing.
    void SelectProfile(std::u16string_view name);
    void DeleteProfile(std::u16string_view name);
    tinyxml2::XMLElement* FindProfile(std::u16string_view name) const;

    /// Null before the store is loaded.
    tinyxml2::XMLElement* GetCurrentProfile() const { return mCurrent; }
    std::u16string GetCurrentProfileName() const;
    std::vector<std::u16string> GetProfileNames() const;

private:
    void ReadStoredFile();
    void SetFileAside();
    /// The first player by document order, or the placeholder while there is none.
    void SelectFirstPlayer();

    std::unique_ptr<tinyxml2::XMLDocument> mDocument;
    tinyxml2::XMLElement* mRoot = nullptr;
    tinyxml2::XMLElement* mCurrent = nullptr;
    bool mMayOverwrite = true;
};

} // namespace file

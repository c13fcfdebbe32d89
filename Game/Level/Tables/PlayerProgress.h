#pragma once

// The current player's progress, kept as the "GameProfile" element of the current profile together with the volumes
// and the screen mode. Every setter saves the store at once, except inside a batch, whose end saves all its changes
// together. Whatever the file holds, the values here are in range.

#include "Game/Level/Tables/LevelInfo.h"
#include "Game/Level/Tables/UpgradeTable.h"

#include <functional>
#include <map>
#include <set>

class GameConfig;

namespace tinyxml2 {
class XMLElement;
}

/// What the profile holds for the sound system and the application.
struct PlayerSettings {
    /// From the current profile; the defaults where it has none.
    static PlayerSettings Read();

    float soundVolume = 0.5f;
    float musicVolume = 0.5f;
    bool windowed = false;
};

class PlayerProgress {
public:
    /// One action of the player that changes several values, such as a purchase and its payment: they reach the disk
    /// in a single save when the batch ends, so that no kill in between can leave half of the action stored. Batches
    /// may nest; the outermost one saves, and only when something changed.
    class Batch {
    public:
        explicit Batch(PlayerProgress& progress) : mProgress(progress) { ++mProgress.mOpenBatches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PlayerProgress& mProgress;
    };

    /// `currentSettings` is asked at every save.
    PlayerProgress(const GameConfig& config, std::function<PlayerSettings()> currentSettings)
        : mConfig(config), mCurrentSettings(std::move(currentSettings)) {}

    /// Replaces the progress by the current profile's. When that is damaged, it is logged, a copy of the file is kept,
    /// and the result is a failure; but all that could be read is there to play on.
    LFResultEnum Load();
    /// A failure has been logged.
    LFResultEnum Save() const;
    /// Empties the progress without saving it.
    void Reset() { mStored = {}; }

    int GetLevelStars(int levelIndex) const;
    /// One more than the highest index of a level with stars.
    int GetLevelRecordCount() const { return static_cast<int>(mStored.stars.size()); }
    int GetClusterStars(int chapter) const;
    bool IsClusterLocked(int chapter) const;
    bool IsSlotBought(int levelIndex) const { return mStored.boughtSlots.contains(levelIndex); }
    /// Tutorial 0 is the upgrade shop's; a level's is its index + 1.
    bool IsTutorialComplete(int tutorial) const;
    int GetCrystals() const { return mStored.crystals; }
    int GetLastCluster() const { return mStored.lastChapter; }
    int GetUpgradeLevel(UpgradeKind kind) const { return mStored.upgradeLevels[static_cast<std::size_t>(kind)]; }

    void SetLevelStars(int levelIndex, int stars);
    void SetCrystals(int count);
    void SetLastCluster(int chapter);
    void AddBoughtSlot(int levelIndex);
    void SetUpgradeLevel(UpgradeKind kind, int level);
    void SetTutorialComplete(int tutorial);

    /// Never saved, and untouched by Load and Reset.
    bool IsPaused() const { return mPaused; }
    void SetPaused() { mPaused = true; }
    void ClearPaused() { mPaused = false; }

private:
    /// The setters clamp a value, and skip a number, that is out of range.
    struct Stored {
        void SetStars(int levelIndex, int count);
        void SetCrystals(int count);
        void SetLastChapter(int chapter);
        void AddBoughtSlot(int levelIndex);
        void SetUpgradeLevel(int kind, int level);

        LFResultEnum Read(const tinyxml2::XMLElement& element);
        void Write(tinyxml2::XMLElement& element) const;

        std::vector<int> stars;
        std::set<int> boughtSlots;
        std::map<int, bool> tutorials;
        std::array<int, kUpgradeKindCount> upgradeLevels = {};
        int crystals = 0;
        int lastChapter = 0;
    };

    void Changed();

    const GameConfig& mConfig;
    std::function<PlayerSettings()> mCurrentSettings;
    Stored mStored;
    int mOpenBatches = 0;
    bool mSaveDue = false; ///< A change in an open batch waits for its end.
    bool mPaused = false;
};

/*
 * Loads the input as data sheets beside a fixed game document, then checks the limits on colours
 * and quests for the levels found.
 */
#include "Core/Base/MemoryStream.h"
#include "Core/Data/GameDataXml.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Tests/Fuzz/FuzzInput.h"

#include <tinyxml2.h>

// Every level of tables that load can be started.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tinyxml2::XMLDocument game;
    // Kept constant, so that a refusal depends on the sheets alone.
    game.Parse("<Game><Tavrin stars_count_to_unlock_cluster='35'/></Game>");
    base::MemoryStream stream(test::AsText(data, size));
    data::GameDataXml sheets;
    GameConfig config;
    if (Failed(sheets.LoadFromStream(stream)) || Failed(config.Load(sheets, game))) {
        return 0;
    }
    for (int index = 0; index < kLevelCount; ++index) {
        // An index without a level gives null and is passed over.
        if (const LevelInfo* level = config.FindLevel(index)) {
            test::Require(GameConfig::BuildColourList(*level).size() <= kChipColorCount &&
                          level->quests.size() <= kMaxQuests);
        }
    }
    return 0;
}

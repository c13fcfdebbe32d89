/*
 * Starts the profile store from the input, then checks a save and reload against the crystals held
 * in memory.
 */
#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Tests/Fuzz/FuzzInput.h"
#include "Tests/Support/TempFolder.h"

// Whatever the store held, it comes up with a player whose progress, once saved, loads again undamaged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // This folder is made anew for each input because Save writes to the store.
    const test::TempFolder folder;
    folder.Write("profiles.xml", test::AsText(data, size));
    file::UserDataFileContainer::Instance().SetRoot(folder.Path().u16string() + u"/");
    const GameConfig config;
    PlayerProgress progress(config, PlayerSettings::Read);

    file::Profiles::Instance().Load();
    // Damaged progress may fail to load; the crystals that remain are then the reference.
    IgnoreResult(progress.Load());
    const int crystals = progress.GetCrystals();
    test::Require(Succeeded(progress.Save()));
    // The profiles are read again before the progress, so the second load starts from what was
    // saved.
    file::Profiles::Instance().Load();
    test::Require(Succeeded(progress.Load()) && progress.GetCrystals() == crystals);

    base::SingletoneBase::DestroyRegistry();
    return 0;
}

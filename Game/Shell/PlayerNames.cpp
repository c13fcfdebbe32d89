/*
 * Reads player names from the profile store and keeps its default profile, which stands for having
 * no player, from showing up as a name.
 */
#include "Game/Shell/PlayerNames.h"

#include "Core/File/Profiles.h"
#include "Game/Level/Layers/LayerFactory.h"

std::vector<std::u16string> GetPlayerNames() {
    std::vector<std::u16string> names = file::Profiles::Instance().GetProfileNames();
    std::erase(names, file::kDefaultProfileName);
    return names;
}

std::u16string GetDisplayedPlayerName() {
    const std::u16string name = file::Profiles::Instance().GetCurrentProfileName();
    return name == file::kDefaultProfileName ? LayerFactory::GuiText(u"Guest") : name;
}

#pragma once

#include "Core/Animation/AnimData.h"
#include "Core/Widget/Effects/DialogEffectsData.h"

#include <string>

namespace widget {

/// The kind "Anim": one scene for showing a dialog and one for hiding it.
class DialogAnimEffectsData final : public DialogEffectsData {
public:
    struct Scenes {
        animation::SceneHandle show;
        animation::SceneHandle hide;
    };

    /// With a "preload" attribute, whatever its value, the scenes are loaded now and kept.
    LFResultEnum Load(const tinyxml2::XMLElement& element) override;
    LFResultEnum CreateEffects(Dialog& dialog, std::unique_ptr<DialogEffects>& effects) const override;

    /// Loads the scenes unless someone holds them already.
    LFResultEnum FetchScenes(Scenes& scenes) const;

private:
    std::u16string mShowSceneName;
    std::u16string mHideSceneName;
    Scenes mPreloaded;
};

} // namespace widget

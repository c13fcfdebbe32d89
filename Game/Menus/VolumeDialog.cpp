/*
 * Connects two sliders to the sound system's volumes: each starts at the current volume, and its
 * changes go straight back there.
 */
#include "Game/Menus/VolumeDialog.h"

#include "Core/File/Path.h"
#include "Core/Sound/SoundSystem.h"

LFResultEnum VolumeDialog::OnValueChanging(widget::Slider& slider, float value) {
    if (&slider == &mSoundSlider) {
        SoundSystem::Instance().SetSoundVolume(value);
    } else {
        SoundSystem::Instance().SetMusicVolume(value);
    }
    return LFResultEnum::Ok;
}

LFResultEnum VolumeDialog::AddVolumeSliders(std::u16string_view group) {
    const SoundSystem& sound = SoundSystem::Instance();
    // The prefix ends within a layer name; AddSlider completes it, for example to "sound_bar" in
    // the subgroup "sound".
    LF_TRY(AddSlider(mSoundSlider, file::Join(group, u"/sound/sound_"), sound.GetSoundVolume()));
    return AddSlider(mMusicSlider, file::Join(group, u"/music/music_"), sound.GetMusicVolume());
}

LFResultEnum VolumeDialog::AddSlider(TavrinSlider& slider, const std::u16string& namePrefix, float volume) {
    LF_TRY(slider.InitFromLayers(*GetLayout(), namePrefix + u"bar", namePrefix + u"begunok", namePrefix + u"frame"));
    LF_TRY(slider.InsertImageLayer(namePrefix + u"back", gui::HitMode::Trap));
    slider.SetSliderListener(this);
    LF_TRY(AddChild(slider));
    // Set last, when the slider has its layers and its listener.
    return slider.SetValue(volume, widget::Notify::Yes);
}

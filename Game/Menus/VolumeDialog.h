#pragma once

#include "Game/Shell/Dialogs/TavrinDialog.h"
#include "Game/Shell/Widgets/TavrinSlider.h"

/// A dialog with sliders for the sound and the music volume, which they change as they move.
class VolumeDialog : public TavrinDialog, public widget::SliderListener {
public:
    LFResultEnum OnValueChanging(widget::Slider& slider, float value) override;
    LFResultEnum OnValueChosen(widget::Slider& slider, float value) override { return OnValueChanging(slider, value); }

protected:
    using TavrinDialog::TavrinDialog;

    /// From the groups "sound" and "music" within that group of the layout.
    LFResultEnum AddVolumeSliders(std::u16string_view group);

private:
    LFResultEnum AddSlider(TavrinSlider& slider, const std::u16string& namePrefix, float volume);

    TavrinSlider mSoundSlider;
    TavrinSlider mMusicSlider;
};

#pragma once

#include "Game/Shell/Widgets/TavrinButton.h"

/// A button that fades itself out and in. It can be clicked only while it is fully there.
class ButtonWithHide final : public TavrinButton {
public:
    enum class Start { Shown, Hidden };

    ButtonWithHide(float fadeSeconds, Start start);

    LFResultEnum Hide();
    void Show();

    LFResultEnum Update(float seconds) override;

private:
    float mFadeSeconds;
    bool mHidden;
    float mFadeProgress; ///< 0 is shown, 1 hidden.
};

#pragma once

#include "Game/Level/Layers/LayerFactory.h"

/// The veil over the levels of a locked chapter. Its picture follows the arrows at once, its text the header.
/// It starts opaque, so the first time it is needed it is there without a fade.
class ClusterLock final : public layer::Layer {
public:
    explicit ClusterLock(float fadeSeconds) : mFadeSeconds(fadeSeconds) {}

    LFResultEnum Init(file::ImageContainer& layout, int chapter);

    /// Starts the fade towards that chapter's look.
    void SetChapter(int chapter);
    /// Takes that chapter's text.
    void ShowChapterNow(int chapter);
    void SetTextAlpha(float alpha) { mText->SetAlpha(alpha); }
    void Update(float seconds);

    /// Also the rectangle of the level grid.
    math::Rect GetRect() const { return mPicture.GetRect(); }

private:
    float mFadeSeconds;
    LayerFactory::CreatedImage mPicture;
    LayerFactory::CreatedText mText;
    bool mLocked = false;
};

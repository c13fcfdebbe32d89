/*
 * Shows a veil with a text over a locked chapter and fades it in and out. SetChapter only sets the
 * goal, ShowChapterNow also changes the text, and Update moves the opacity towards the goal. Init
 * must come first, as it creates the picture and the text.
 */
#include "Game/Menus/LevelSelect/ClusterLock.h"

#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"

LFResultEnum ClusterLock::Init(file::ImageContainer& layout, int chapter) {
    LF_TRY(LayerFactory::CreateImage(layout, u"lock_back", this, mPicture));
    LF_TRY(LayerFactory::CreateText(layout, u"unlock_txt", u"", this, mText));
    mText->SetFont(Services().fonts->large);
    mText->EditSettings().wrapWidth = mText.GetRect().width;
    mText->EditSettings().letterSpacing = TavrinDialog::kLetterSpacing;
    LayerFactory::CenterText(*mText, mText.info.rect);
    SetHitTestEnabled(false);

    ShowChapterNow(chapter);
    SetVisible(mLocked);
    return LFResultEnum::Ok;
}

void ClusterLock::SetChapter(int chapter) {
    mLocked = Services().progress->IsClusterLocked(chapter);
}

void ClusterLock::ShowChapterNow(int chapter) {
    SetChapter(chapter);
    mText->SetText(mLocked ? LayerFactory::GuiText(u"LevelSelectLock") : u"");
    mText->SnapToPixels();
}

void ClusterLock::Update(float seconds) {
    // An open chapter with a hidden veil has nothing left to fade. A locked one goes on although
    // hidden, since its opacity has yet to rise.
    if (!mLocked && !IsVisible()) {
        return;
    }
    float alpha = GetAlpha();
    // With a fade of 0.25 seconds, a frame of 0.05 seconds changes the opacity by 0.2.
    math::MoveTowards(alpha, seconds / mFadeSeconds, mLocked ? 1.0f : 0.0f);
    SetAlpha(alpha);
    SetVisible(alpha > 0.0f);
}

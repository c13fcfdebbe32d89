/*
 * Shows a tutorial as a dialog that steps through the pages made for its type. The free functions
 * skip a completed tutorial and queue a built dialog with the frame manager. Build opens the
 * layout first, because texts, buttons and pictures are all made from it, and enters the first
 * page last, because a page writes into those texts. From then on mCurrentPage drives everything,
 * and an index past the last page means that the tutorial is over.
 */
#include "Game/Menus/Tutorial/TutorialDialog.h"

#include "Core/Widget/FrameManager.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"

namespace {

void ShowOnce(int type) {
    if (Services().progress->IsTutorialComplete(type)) {
        return;
    }
    auto dialog = std::make_unique<TutorialDialog>(type);
    // Only a dialog that was built is handed over; after a failure the unique_ptr destroys it
    // here.
    if (Succeeded(dialog->Build())) {
        IgnoreResult(Services().frames->ShowDialog(std::move(dialog), widget::When::Deferred));
    }
}

} // namespace

void ShowLevelTutorial(int levelIndex) {
    if (Page::IsLevelTutorial(levelIndex + 1)) {
        ShowOnce(levelIndex + 1);
    }
}

void ShowBonusTutorial() {
    ShowOnce(kBonusTutorial);
}

LFResultEnum TutorialDialog::Build() {
    LF_TRY(LayerFactory::OpenLayout(u"data/gui/tutorial", mLayout));
    GetLayer()->AddChild(mSheet);
    LF_TRY(LayerFactory::CreateImage(*mLayout, u"title", &mSheet, mPanel));
    LF_TRY(LayerFactory::CreateImage(*mLayout, u"tutor/levels_back", &mSheet, mPictureGround));
    LF_TRY(BuildTexts());
    LF_TRY(BuildButtons());
    return BuildPages();
}

LFResultEnum TutorialDialog::BuildTexts() {
    const GameFonts& fonts = *Services().fonts;
    LF_TRY(AddText(u"tutor/tutor_title", fonts.large, mTitleText));
    LF_TRY(AddText(u"tutor/step_1_10", fonts.medium, mStepText));
    LF_TRY(AddText(u"tutor/tutor_txt", fonts.medium, mDescription));
    mTitleText->SetText(LayerFactory::GuiText(u"TutorialTitle"));
    // Long descriptions wrap at the width of their box in the layout.
    mDescription->EditSettings().wrapWidth = mDescription.GetRect().width;
    return LFResultEnum::Ok;
}

LFResultEnum TutorialDialog::AddText(std::u16string_view box, const layer::FontHandle& font,
                                     LayerFactory::CreatedText& text) {
    LF_TRY(LayerFactory::CreateText(*mLayout, box, u"", &mSheet, text));
    text->SetFont(font);
    LayerFactory::CenterText(*text, text.info.rect);
    return LFResultEnum::Ok;
}

LFResultEnum TutorialDialog::BuildButtons() {
    LF_TRY(mBack.InitFromGroup(*mLayout, u"buttons/back"));
    LF_TRY(mNext.InitFromGroup(*mLayout, u"buttons/next"));
    for (TavrinButton* button : {&mBack, &mNext}) {
        button->SetButtonListener(this);
        LF_TRY(AddChild(*button));
    }
    return LFResultEnum::Ok;
}

LFResultEnum TutorialDialog::BuildPages() {
    mPages = Page::MakePages(mType);
    return EnterPage(0);
}

LFResultEnum TutorialDialog::OnClick(widget::Button& button) {
    if (&button == &mNext) {
        return NextPage();
    }
    // The buttons stay live while the finished dialog is hiding.
    return IsOver() || mCurrentPage == 0 ? LFResultEnum::Ok : EnterPage(mCurrentPage - 1);
}

LFResultEnum TutorialDialog::Update(float /*seconds*/) {
    if (!IsOver()) {
        mPages[mCurrentPage]->Update(*this);
    }
    return LFResultEnum::Ok;
}

LFResultEnum TutorialDialog::NextPage() {
    if (IsOver()) {
        return LFResultEnum::Ok;
    }
    // The index moves on before Finish runs, so IsOver() already holds while the last page hides
    // the dialog. With two pages, the first click goes from 0 to 1 and enters page 1; the second
    // goes from 1 to 2 and enters nothing.
    LF_TRY(mPages[mCurrentPage++]->Finish(*this));
    return IsOver() ? LFResultEnum::Ok : EnterPage(mCurrentPage);
}

LFResultEnum TutorialDialog::EnterPage(std::size_t index) {
    mCurrentPage = index;
    mBack.SetVisible(index > 0);
    return mPages[index]->Enter(*this);
}

void TutorialDialog::ShowTexts(std::u16string_view step, std::u16string_view description) {
    mStepText->SetText(step);
    mDescription->SetText(description);
}

LFResultEnum TutorialDialog::ShowPicture(std::u16string_view name) {
    return LayerFactory::CreateImage(*mLayout, name, &mSheet, mPicture);
}

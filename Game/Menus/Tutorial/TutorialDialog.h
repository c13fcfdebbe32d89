#pragma once

#include "Core/File/ImageContainer.h"
#include "Core/Widget/Dialog.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Menus/Tutorial/Page.h"
#include "Game/Shell/Widgets/TavrinButton.h"

/// Each shows its tutorial from the next update on, if there is one and the player has not finished it before.
/// One that cannot be built is logged and left out.
void ShowLevelTutorial(int levelIndex);
void ShowBonusTutorial();

/// One or two pages of text and picture; modal, but without the navigator and its backdrop.
class TutorialDialog final : public widget::Dialog, public widget::ButtonListener {
public:
    explicit TutorialDialog(int type = kBonusTutorial) : Dialog("TutorialDialog"), mType(type) {}

    LFResultEnum Build() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Update(float seconds) override;
    LFResultEnum NextPage();

    void ShowTexts(std::u16string_view step, std::u16string_view description);
    LFResultEnum ShowPicture(std::u16string_view name);

private:
    LFResultEnum BuildTexts();
    LFResultEnum BuildButtons();
    LFResultEnum BuildPages();
    LFResultEnum AddText(std::u16string_view box, const layer::FontHandle& font, LayerFactory::CreatedText& text);
    LFResultEnum EnterPage(std::size_t index);
    bool IsOver() const { return mCurrentPage >= mPages.size(); }

    int mType;
    std::unique_ptr<file::ImageContainer> mLayout;
    /// Holds all but the buttons.
    layer::Layer mSheet;
    LayerFactory::CreatedImage mPanel;
    LayerFactory::CreatedImage mPictureGround;
    LayerFactory::CreatedImage mPicture;
    LayerFactory::CreatedText mTitleText;
    LayerFactory::CreatedText mStepText;
    LayerFactory::CreatedText mDescription;
    TavrinButton mBack;
    TavrinButton mNext;
    std::vector<std::unique_ptr<Page>> mPages;
    std::size_t mCurrentPage = 0;
};

/*
 * Supplies the pages of a tutorial and what happens on entering and leaving them. MakePages turns
 * a tutorial type into one or two pages through kSteps, and TutorialDialog then calls Enter and
 * Finish on them in order. Pages keep no reference to the dialog; they get it with each call and
 * write their texts and picture back into it.
 */
#include "Game/Menus/Tutorial/Page.h"

#include "Core/Base/StringFormat.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Game/Services.h"

#include <algorithm>

namespace {

using LayerFactory::GuiText;

struct Step {
    int type;
    int pageCount;
    int firstPicture;
};

// Pictures are numbered in one run: each firstPicture is the previous row's plus its pageCount,
// and kBonusPicture follows the last.
constexpr std::array<Step, 6> kSteps = {{{1, 2, 1}, {2, 1, 3}, {5, 1, 4}, {6, 2, 5}, {15, 2, 7}, {16, 1, 9}}};
constexpr int kBonusPicture = 10;

// An unknown type gives kSteps.end(), not null, so test before dereferencing.
const Step* FindStep(int type) {
    return std::find_if(kSteps.begin(), kSteps.end(), [type](const Step& step) { return step.type == type; });
}

std::u16string PictureName(int number) {
    return base::Format(u"tutor/tutor_pics/pic%d", number);
}

} // namespace

bool Page::IsLevelTutorial(int type) {
    return FindStep(type) != kSteps.end();
}

std::vector<std::unique_ptr<Page>> Page::MakePages(int type) {
    std::vector<std::unique_ptr<Page>> pages;
    if (!IsLevelTutorial(type)) {
        pages.push_back(std::make_unique<BonusPage>());
    } else if (FindStep(type)->pageCount == 1) {
        pages.push_back(std::make_unique<SinglePage>(type));
    } else {
        pages.push_back(std::make_unique<FirstPage>(type));
        pages.push_back(std::make_unique<SecondPage>(type));
    }
    return pages;
}

Page::Page(int type, int index) : mType(type), mIndex(index), mTitle(GuiText(u"TutorialSteps")) {}

LFResultEnum Page::Enter(TutorialDialog& dialog) const {
    const Step* step = FindStep(mType);
    // The row's position gives the step: type 5 shows "3/6", and both pages of type 6 show "4/6".
    dialog.ShowTexts(base::Format(u"%s %d/%d", mTitle, step - kSteps.begin() + 1, kSteps.size()),
                     GuiText(base::Format(u"TutorialDescription_%d_%d", mType, mIndex + 1)));
    return dialog.ShowPicture(PictureName(step->firstPicture + mIndex));
}

LFResultEnum Page::Finish(TutorialDialog& dialog) const {
    Services().progress->SetTutorialComplete(mType);
    return dialog.Hide(widget::Disposal::Delete);
}

LFResultEnum BonusPage::Enter(TutorialDialog& dialog) const {
    dialog.ShowTexts(u"", GuiText(u"TutorialDescription_bonus"));
    return dialog.ShowPicture(PictureName(kBonusPicture));
}

/*
 * Puts a level button together from shared pictures and slides it into place. Init stacks the
 * layers and remembers the level; StartSlide takes the position the button has at that moment as
 * its goal, so the button must be placed before. Update then drives the hover look and the slide,
 * and a click opens the level's start dialog. A locked button has neither a normal nor a
 * highlighted face, so the code that uses them first checks the lock.
 */
#include "Game/Menus/LevelSelect/LevelButton.h"

#include "Game/Services.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"
#include "Game/Shell/SoundBank.h"

namespace {

using gui::HitMode;

// A slide starts 50 units beside the goal with the button 1.2 times as wide; both differences
// shrink to nothing on the way.
constexpr float kSlideDistance = 50.0f;
constexpr float kSlideStretch = 0.2f;

} // namespace

widget::WidgetTypeId& LevelButton::ClassTypeId() {
    static widget::WidgetTypeId id = widget::WidgetTypeId::Derive(Button::ClassTypeId());
    return id;
}

LFResultEnum LevelButton::Init(const LevelButtonTemplate& templates, const layer::FontHandle& font,
                               std::u16string_view text, const Level& level) {
    mLevel = level;
    LF_TRY(AttachLayout(nullptr));
    // Shadow, face and number go into this layer, the one GetPressedLayer returns. The stars are
    // added to the button itself and stay outside it.
    Layer::AddChild(mPictures);
    LF_TRY(AddPicture(templates.shadow, HitMode::None, mPictures));
    LF_TRY(AddFace(templates));
    layer::TextLayer& number = AddTextLayer(font, text, HitMode::None, &mPictures);
    number.EditSettings().letterSpacing = TavrinDialog::kLetterSpacing;
    number.SnapToPixels();

    LF_TRY(AddPicture(templates.starBack, HitMode::Trap, *this));
    // Taking the first pictures of the span requires a star count from 0 to 3.
    for (const ButtonPicture& star : std::span(templates.stars).first(static_cast<std::size_t>(level.stars))) {
        LF_TRY(AddPicture(star, HitMode::Trap, *this));
    }
    SetPosition(templates.center);
    LF_TRY(SetVisualState(widget::ButtonState::Normal));
    // No time passes, but an open button gets the right face before its first frame.
    return Update(0.0f);
}

LFResultEnum LevelButton::AddFace(const LevelButtonTemplate& templates) {
    // A locked button gets no listener for hit tests and no picture with HitMode::Normal, and its
    // two face pointers stay null.
    if (mLevel.locked) {
        LF_TRY(AddPicture(templates.locked, HitMode::Trap, mPictures));
        return AddPicture(templates.lock, HitMode::None, mPictures);
    }
    mPictures.SetHitTestListener(static_cast<ButtonMediator*>(this));
    LF_TRY(AddPicture(templates.normal, HitMode::Normal, mPictures, &mNormal));
    return AddPicture(templates.highlighted, HitMode::Normal, mPictures, &mHighlighted);
}

LFResultEnum LevelButton::AddPicture(const ButtonPicture& picture, HitMode hitMode, layer::Layer& parent,
                                     layer::Layer** added) {
    std::unique_ptr<layer::ImageLayer> created;
    LF_TRY(picture.CreateLayer(created));
    layer::Layer& layer = AddLayer(std::move(created), hitMode, &parent);
    if (added != nullptr) {
        *added = &layer;
    }
    return LFResultEnum::Ok;
}

LFResultEnum LevelButton::StartSlide(float delaySeconds, float durationSeconds, Side from) {
    LF_TRY(ResultOf(!mSlide));
    mSlide = Slide{delaySeconds, durationSeconds, from == Side::Left ? -kSlideDistance : kSlideDistance, GetX()};
    SetAlpha(0.0f);
    return SetDisabled(true);
}

LFResultEnum LevelButton::Update(float seconds) {
    if (!mLevel.locked) {
        LF_TRY(AnimatedButton::Update(seconds));
        ShowHover(*mNormal, *mHighlighted);
    }
    return UpdateSlide(seconds);
}

LFResultEnum LevelButton::UpdateSlide(float seconds) {
    // The delay runs down first. The frame that ends it also counts in full towards the slide.
    if (!mSlide || !math::MoveTowards(mSlide->delaySeconds, seconds, 0.0f)) {
        return LFResultEnum::Ok;
    }
    const bool arrived = math::MoveTowards(mSlide->progress, seconds / mSlide->durationSeconds, 1.0f);
    // Halfway in from the left, `rest` is 0.5: the button stands 25 units left of its goal and is
    // 1.1 times as wide.
    const float rest = 1.0f - mSlide->progress;
    SetAlpha(mSlide->progress);
    SetScaleX(1.0f + kSlideStretch * rest);
    SetX(mSlide->endX + mSlide->startOffset * rest);
    if (!arrived) {
        return LFResultEnum::Ok;
    }
    // Progress is 1 here, so the button stands exactly at its goal. Without a slide, StartSlide is
    // accepted again.
    mSlide.reset();
    return SetDisabled(false);
}

LFResultEnum LevelButton::SetVisualState(widget::ButtonState state) {
    if (!mLevel.locked) {
        ChooseHitPicture(state, *mNormal, *mHighlighted);
    }
    return LFResultEnum::Ok;
}

LFResultEnum LevelButton::Click() {
    SoundBank::Instance().Play(u"button_click");
    return Services().navigator->OpenLevelStart(mLevel.index, &mDialog);
}

/*
 * Takes its part of a running total of units and passes on the rest. Its effects start in the call
 * that makes it full, and Update keeps them running.
 */
#include "Game/Menus/StartEnd/SummaryStar.h"

#include "Core/Base/StringFormat.h"

LFResultEnum SummaryStar::Init(file::ImageContainer& layout, layer::Layer& parent, int number) {
    LF_TRY(LayerFactory::CreateImage(layout, base::Format(u"end/star%d/in", number), &parent, mEmpty));
    LF_TRY(LayerFactory::CreateProgress(layout, base::Format(u"end/star%d/ac", number), &parent, mFilled));
    mFilled->SetPosition(mFilled->GetPosition() * 0.5f);
    mFilled->SetMax(kUnits);

    const math::Vector2 center = mFilled.GetRect().Center();
    for (StandingEffect* effect : {&mBurst, &mShine}) {
        // The effects are children of the filled layer, so its position, already halved, is
        // subtracted from the center.
        effect->SetPosition(math::Vector3{center.x, center.y} - mFilled->GetPosition());
        mFilled->AddChild(*effect);
    }
    return LFResultEnum::Ok;
}

unsigned SummaryStar::Fill(unsigned units) {
    // Fill runs on every update; comparing with the earlier state keeps a full star from setting
    // its effects off again.
    const bool wasFull = mFilled->IsFull();
    const unsigned rest = mFilled->SetValue(units);
    if (mFilled->IsFull() && !wasFull) {
        mBurst.SetState(StandingEffect::Emitter::State::Playing);
        mShine.SetState(StandingEffect::Emitter::State::Playing);
    }
    return rest;
}

void SummaryStar::Update(float seconds) {
    mBurst.Update(seconds);
    mShine.Update(seconds);
}

/*
 * Copies an object's envelopes, evaluated at one moment, onto its layer. Each call sets the whole
 * pose from the time alone, so times may come in any order.
 */
#include "Core/Animation/LayerAnim.h"

#include "Core/Layer/Layer.h"

#include <algorithm>

namespace animation {

LFResultEnum LayerAnim::Apply(float seconds) {
    mTarget.SetX(mObject.x.Evaluate(seconds));
    mTarget.SetY(mObject.y.Evaluate(seconds));
    mTarget.SetZ(mObject.z.Evaluate(seconds));
    mTarget.SetRotationX(mObject.pitch.Evaluate(seconds));
    mTarget.SetRotationY(mObject.heading.Evaluate(seconds));
    mTarget.SetRotationZ(mObject.bank.Evaluate(seconds));
    mTarget.SetScaleX(mObject.scaleX.Evaluate(seconds));
    mTarget.SetScaleY(mObject.scaleY.Evaluate(seconds));
    mTarget.SetScaleZ(mObject.scaleZ.Evaluate(seconds));

    // Curves can overshoot between their keys, so shares are held to 0 through 1. A dissolve of
    // 0.25 gives alpha 0.75.
    const auto share = [seconds](const Envelope& envelope) {
        return std::clamp(envelope.Evaluate(seconds), 0.0f, 1.0f);
    };
    mTarget.SetAlpha(1.0f - share(mObject.dissolve));
    // Without colour envelopes, the layer keeps its colour and tint.
    if (const auto& color = mObject.color) {
        mTarget.SetColor({share(color->red), share(color->green), share(color->blue)});
        mTarget.SetTintAmount(share(color->tintAmount));
    }
    return LFResultEnum::Ok;
}

} // namespace animation

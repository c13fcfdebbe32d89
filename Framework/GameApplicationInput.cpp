#include "Framework/GameApplication.h"

#include "Core/Widget/FrameManager.h"

namespace framework {

LFResultEnum GameApplication::MouseDown(math::Vector2 position, input::MouseButton button) {
    return mFrameManager->OnMouseDown(position, button);
}

LFResultEnum GameApplication::MouseUp(math::Vector2 position, input::MouseButton button) {
    return mFrameManager->OnMouseUp(position, button);
}

LFResultEnum GameApplication::DoubleClick(math::Vector2 position, input::MouseButton button) {
    return mFrameManager->OnMouseDoubleClick(position, button);
}

LFResultEnum GameApplication::MouseMove(math::Vector2 position) {
    return mFrameManager->OnMouseMove(position);
}

LFResultEnum GameApplication::MouseDrag(math::Vector2 position) {
    return mFrameManager->OnMouseDrag(position);
}

LFResultEnum GameApplication::Wheel(math::Vector2 position, int delta) {
    return mFrameManager->OnMouseWheel(position, delta);
}

LFResultEnum GameApplication::MouseLeave(math::Vector2 /*position*/) {
    return LFResultEnum::Ok;
}

LFResultEnum GameApplication::KeyDown(input::KeyCode key) {
    return mFrameManager->OnKeyDown(key);
}

LFResultEnum GameApplication::KeyUp(input::KeyCode key) {
    return mFrameManager->OnKeyUp(key);
}

LFResultEnum GameApplication::Char(char16_t character) {
    return mFrameManager->OnChar(character);
}

LFResultEnum GameApplication::TouchBegin(const input::TouchEvent& touch) {
    return mFrameManager->OnTouchDown(touch);
}

LFResultEnum GameApplication::TouchMove(const input::TouchEvent& touch) {
    return mFrameManager->OnTouchMove(touch);
}

LFResultEnum GameApplication::TouchEnd(const input::TouchEvent& touch) {
    return mFrameManager->OnTouchUp(touch);
}

LFResultEnum GameApplication::TouchCancel(const input::TouchEvent& touch) {
    return mFrameManager->OnTouchUp(touch);
}

} // namespace framework

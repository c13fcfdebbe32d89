#pragma once

#include "Core/Widget/ListeningFrame.h"

#include <string>

namespace widget {

/// The base of full screens.
class BaseBoard : public ListeningFrame {
public:
    /// Called when the screen is about to become the current one.
    virtual LFResultEnum Start() { return LFResultEnum::Ok; }

    virtual std::string GetName() const { return {}; }

    /// The name by which the screen's music is chosen.
    virtual std::string GetMusicName() const { return GetName(); }
};

} // namespace widget

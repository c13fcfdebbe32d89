#pragma once

#include "Core/Base/Result.h"

#include <memory>

namespace tinyxml2 {
class XMLElement;
}

namespace widget {

class Dialog;
class DialogEffects;

/// One named entry of the effects configuration, from which effects are made for any number of dialogs.
class DialogEffectsData {
public:
    virtual ~DialogEffectsData() = default;

    virtual LFResultEnum Load(const tinyxml2::XMLElement& element) = 0;
    virtual LFResultEnum CreateEffects(Dialog& dialog, std::unique_ptr<DialogEffects>& effects) const = 0;
};

class DialogEffectsDataCreatorBase {
public:
    virtual ~DialogEffectsDataCreatorBase() = default;

    virtual std::unique_ptr<DialogEffectsData> Create() const = 0;
};

template <class Data>
class DialogEffectsDataCreator final : public DialogEffectsDataCreatorBase {
public:
    std::unique_ptr<DialogEffectsData> Create() const override { return std::make_unique<Data>(); }
};

} // namespace widget

#pragma once

#include "Core/Widget/ListeningFrame.h"

#include <memory>
#include <string>

namespace widget {

class DialogEffects;

/// A frame that may be shown and hidden with effects, which it looks up by its name whenever it joins a manager.
/// Without effects it is shown as it joins and closes as soon as it is hidden.
class Dialog : public ListeningFrame {
public:
    explicit Dialog(std::string name = {});
    ~Dialog() override;

    const std::string& GetName() const { return mDialogName; }
    void SetName(std::string name) { mDialogName = std::move(name); }

    /// Makes the content; whoever shows the dialog calls it first.
    virtual LFResultEnum Build() { return LFResultEnum::Ok; }

    /// Called when the show effect is over.
    virtual LFResultEnum OnShown() { return LFResultEnum::Ok; }

    /// Plays the hide effect, once the show effect is over, and then closes.
    virtual LFResultEnum Hide(Disposal disposal);

    /// Leaves the manager at its next update, with the disposal given to Hide. Fails when it is in no manager.
    virtual LFResultEnum Close();

    /// Releases the effects so far and starts the new ones as a task of the manager; with none, calls OnShown.
    virtual LFResultEnum SetEffects(std::unique_ptr<DialogEffects> effects);

    LFResultEnum OnAddedToManager() override;
    LFResultEnum OnRemovedFromManager() override;
    LFResultEnum OnDetachedFromFrame() override;

private:
    void ReleaseEffects();

    std::string mDialogName;
    base::WatchPtr<DialogEffects> mEffects;
    Disposal mDisposalOnClose = Disposal::Keep;
};

} // namespace widget

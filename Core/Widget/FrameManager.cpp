/*
 * Carries out changes to the stack of frames, at once or through two queues, and updates and draws
 * what is in it. Both ways end in AddNow and RemoveNow. Adding links the frame before its widgets
 * are told, and removing tells them before the link is cut, so the manager can be reached during
 * either notice. A notice may delete the frame, so these paths watch it and look again before they
 * go on. OnUpdate drives the deferred half, and Forget is the silent unlinking that removal and
 * destruction share.
 */
#include "Core/Widget/FrameManager.h"

#include <algorithm>
#include <utility>

namespace widget {
namespace {

using base::WatchPtr;

// The queue must not be empty. The entry is copied out before the erase, so the caller can work on
// it while handlers change the queue.
template <class Entry>
Entry PopFront(std::vector<Entry>& queue) {
    Entry entry = queue.front();
    queue.erase(queue.begin());
    return entry;
}

// Lets a loop run to its end and still report the earliest failure: a failure followed by Ok stays
// that failure.
LFResultEnum FirstFailure(LFResultEnum first, LFResultEnum second) {
    return Failed(first) ? first : second;
}

} // namespace

FrameManager::FrameManager() = default;

FrameManager::~FrameManager() {
    // Unlinking through Forget sends no notices, and leaves borrowed frames with a null manager
    // instead of a dangling one.
    for (Frame* frame : mFrames.Backward()) {
        Forget(*frame);
    }
    // What dies from here on may still call the manager, and finds it without frames.
    IgnoreResult(RemoveAllFrames(Disposal::Delete));
    DeletePending();
    DeleteChildren();
}

LFResultEnum FrameManager::AddFrame(Frame& frame, FrameMode mode, Focus focus, When when) {
    // A frame that another manager holds or has queued is refused. One of our own passes, so that
    // a repeated call can still give it the focus.
    if (const FrameManager* holder = frame.GetPresentOrFutureManager(); holder != nullptr && holder != this) {
        return LFResultEnum::Failure;
    }
    if (when == When::Now) {
        return AddNow(frame, mode, focus);
    }
    // mFutureManager doubles as the mark for a queued frame. A second deferred call finds it set
    // and adds no entry, so the mode and focus of the first call stand.
    if (std::exchange(frame.mFutureManager, this) == nullptr) {
        mAdditions.push_back({&frame, mode, focus});
    }
    return LFResultEnum::Ok;
}

LFResultEnum FrameManager::AddFrame(std::unique_ptr<Frame> frame, FrameMode mode, Focus focus, When when) {
    // The pointer must not be null. Ownership passes before the outcome is known, so a frame whose
    // adding fails still belongs to this manager.
    return AddFrame(*mOwnedFrames.emplace_back(std::move(frame)), mode, focus, when);
}

LFResultEnum FrameManager::ShowDialog(Frame& frame, When when) {
    return AddFrame(frame, FrameMode::Modal, Focus::Take, when);
}

LFResultEnum FrameManager::ShowDialog(std::unique_ptr<Frame> frame, When when) {
    return AddFrame(std::move(frame), FrameMode::Modal, Focus::Take, when);
}

LFResultEnum FrameManager::AddNow(Frame& frame, FrameMode mode, Focus focus) {
    const WatchPtr<Frame> alive(&frame);
    // An immediate add overtakes a queued one, which would otherwise be applied again later.
    CancelAddition(frame);
    if (frame.mManager == nullptr) {
        // The stack is sorted by mode, so the number of frames with the same or a lower mode is
        // the index to insert at. With Screen, Screen, Modal in the stack, a new AboveScreens
        // frame counts 2 and lands between the second screen and the modal frame.
        const auto isBelow = [mode](const Frame* other) { return other->mMode <= mode; };
        mFrames.Insert(frame, static_cast<std::size_t>(std::count_if(GetFrames().begin(), GetFrames().end(), isBelow)));
        frame.mMode = mode;
        frame.mManager = this;
        // If a notice fails, the frame stays in the stack but does not take the focus.
        LF_TRY(frame.AnnounceManager(true));
    }
    return alive && focus == Focus::Take ? frame.TakeFocus() : LFResultEnum::Ok;
}

bool FrameManager::CancelAddition(Frame& frame) {
    if (frame.mFutureManager != this) {
        return false;
    }
    frame.mFutureManager = nullptr;
    // Finds nothing when ApplyQueues is the caller, since the entry has left the queue by then;
    // clearing mFutureManager is what counts there.
    std::erase_if(mAdditions, [&](const Addition& addition) { return addition.frame.Get() == &frame; });
    return true;
}

LFResultEnum FrameManager::RemoveFrame(Frame& frame, Disposal disposal, When when) {
    if (when == When::Now) {
        return RemoveNow(frame, disposal);
    }
    // Whether the frame is here at all is found out when the entry is applied, so a deferred
    // removal reports Ok for now.
    QueueRemoval(frame, disposal);
    return LFResultEnum::Ok;
}

void FrameManager::QueueRemoval(Frame& frame, Disposal disposal) {
    const auto queued = std::find_if(mRemovals.begin(), mRemovals.end(),
                                     [&](const Removal& removal) { return removal.frame.Get() == &frame; });
    // A frame has one entry at most, and Delete wins: Keep then Delete deletes, and so does Delete
    // then Keep.
    if (queued == mRemovals.end()) {
        mRemovals.push_back({&frame, disposal});
    } else if (disposal == Disposal::Delete) {
        queued->disposal = disposal;
    }
}

LFResultEnum FrameManager::RemoveNow(Frame& frame, Disposal disposal) {
    const WatchPtr<Frame> alive(&frame);
    bool known = CancelAddition(frame);
    LFResultEnum result = LFResultEnum::Ok;
    if (frame.mManager == this) {
        known = true;
        result = frame.AnnounceManager(false);
        // A handler may have deleted the frame or already removed it, and then there is nothing
        // left to unlink.
        if (alive && frame.mManager == this) {
            Forget(frame);
        }
    }
    // A queued removal has nothing left to do, unless it was to delete a frame of ours.
    std::erase_if(mRemovals, [&](const Removal& removal) {
        return removal.frame.Get() == alive.Get() && (removal.disposal == Disposal::Keep || !Owns(alive.Get()));
    });
    // A failed notice does not stop the deletion; its result is returned afterwards.
    if (disposal == Disposal::Delete && Owns(alive.Get())) {
        known = true;
        DeleteOwned(frame);
    }
    if (!known) {
        LF_TRY(ResendMouseMove());
        return LFResultEnum::Failure;
    }
    return result;
}

LFResultEnum FrameManager::RemoveAllFrames(Disposal disposal, bool clear) {
    LFResultEnum result = LFResultEnum::Ok;
    for (const WatchPtr<Frame> frame : mFrames.Forward()) {
        // Removal keeps the frame at first, because Clear still needs it; deletion comes last. The
        // watch pointer notices a frame that dies on the way.
        result = FirstFailure(result, RemoveNow(*frame, Disposal::Keep));
        if (frame && clear) {
            frame->Clear(disposal, Recursion::Subtree);
        }
        if (disposal == Disposal::Delete && Owns(frame.Get())) {
            DeleteOwned(*frame);
        }
    }
    // What is left are owned frames outside the stack, such as queued ones. The front is read anew
    // each time, as a destructor may change the list.
    while (disposal == Disposal::Delete && !mOwnedFrames.empty()) {
        DeleteOwned(*mOwnedFrames.front());
    }
    while (!mAdditions.empty()) {
        if (const Addition addition = PopFront(mAdditions); addition.frame) {
            // A borrowed frame lives on, and with this mark left set another manager would refuse
            // it.
            addition.frame->mFutureManager = nullptr;
        }
    }
    return result;
}

bool FrameManager::Owns(const Frame* frame) const {
    return std::any_of(mOwnedFrames.begin(), mOwnedFrames.end(),
                       [frame](const std::unique_ptr<Frame>& owned) { return owned.get() == frame; });
}

// The frame's destructor may call the manager, so it runs only after the list is whole again.
void FrameManager::DeleteOwned(const Frame& frame) {
    // The frame must be in the list, since the iterator is used without a test; callers ask Owns
    // first or pass an entry of the list.
    const auto owned = std::find_if(mOwnedFrames.begin(), mOwnedFrames.end(),
                                    [&](const std::unique_ptr<Frame>& entry) { return entry.get() == &frame; });
    const std::unique_ptr<Frame> doomed = std::move(*owned);
    mOwnedFrames.erase(owned);
}

void FrameManager::Forget(Frame& frame) {
    // The fields are written directly, not through SetFocused or SetHoverWidget, so that no widget
    // is called. The frame's mFocusWidget is left alone and still holds if the frame is added
    // again.
    if (mFocusFrame == &frame) {
        mFocusFrame = nullptr;
    }
    if (mHoverFrame == &frame) {
        mHoverFrame = nullptr;
    }
    DropCaptureWithin(frame);
    mFrames.Remove(frame);
    frame.mManager = nullptr;
    frame.mFocused = false;
    frame.mHoverWidget = nullptr;
    frame.ForgetManagerInSubtree();
}

LFResultEnum FrameManager::OnUpdate(float dt) {
    for (Frame* frame : mFrames.Forward()) {
        LF_TRY(frame->Update(dt));
    }
    if (mCursor) {
        LF_TRY(mCursor->Update(dt));
    }
    // Changes wait until the walk over the frames is done. A failure above returns early and
    // leaves the queues and pending deletions for a later update.
    LF_TRY(ApplyQueues());
    DeletePending();
    return LFResultEnum::Ok;
}

// An entry leaves its queue before it is applied: one that fails is not tried again, and handlers may queue more.
LFResultEnum FrameManager::ApplyQueues() {
    while (!mAdditions.empty()) {
        if (const Addition addition = PopFront(mAdditions); addition.frame) {
            LF_TRY(AddNow(*addition.frame, addition.mode, addition.focus));
        }
    }
    // Removals queued by the additions above are applied in this same call. An addition queued by
    // a removal handler waits for the next update.
    while (!mRemovals.empty()) {
        if (const Removal removal = PopFront(mRemovals); removal.frame) {
            LF_TRY(RemoveNow(*removal.frame, removal.disposal));
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum FrameManager::Draw(render::Graphics& graphics) {
    for (const Frame* frame : mFrames.Forward()) {
        if (layer::Layer* root = frame->GetLayer()) {
            LF_TRY(root->Draw(graphics));
        }
    }
    layer::Layer* cursor = GetCursorLayer();
    return cursor != nullptr ? cursor->Draw(graphics) : LFResultEnum::Ok;
}

LFResultEnum FrameManager::SetFocusFrame(Frame* frame) {
    if (frame != nullptr && frame->mManager != this) {
        return LFResultEnum::Failure;
    }
    // The new focus frame is stored before the old one is told, so a handler that asks already
    // sees the change.
    if (Frame* previous = std::exchange(mFocusFrame, frame); previous != nullptr && previous != frame) {
        LF_TRY(previous->SetFocused(false));
    }
    // Reads the member again instead of `frame`, because the handler of the previous frame may
    // have moved the focus or deleted the new frame.
    return mFocusFrame != nullptr ? mFocusFrame->SetFocused(true) : LFResultEnum::Ok;
}

LFResultEnum FrameManager::SetHoverFrame(Frame* frame) {
    if (frame != nullptr && frame->mManager != this) {
        return LFResultEnum::Failure;
    }
    Frame* previous = std::exchange(mHoverFrame, frame);
    // Only the frame that loses hover is told; the new one gets no hover widget here.
    return previous != nullptr && previous != frame ? previous->SetHoverWidget(nullptr) : LFResultEnum::Ok;
}

void FrameManager::SetCursorWidget(base::MaybeOwned<CursorWidget> cursor) {
    // Passing the owned cursor again must change nothing, as replacing mOwnedCursor would delete
    // it. The test for null is needed when the current cursor is borrowed: mOwnedCursor is null
    // then too, and the first test alone would ignore the request to clear it.
    if (cursor.Get() != mOwnedCursor.get() || !cursor) {
        mCursor = cursor.Get();
        mOwnedCursor = cursor.TakeOwned();
    }
}

layer::Layer* FrameManager::GetCursorLayer() const {
    return mCursor ? mCursor->GetLayer() : nullptr;
}

} // namespace widget

#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace base {

/// An ordered list of borrowed objects that may be changed, or destroyed, from inside a loop over it:
///
///     for (Widget* child : mChildren.Forward()) { child->Update(dt); }
///
/// Such a walk allocates nothing, never yields an entry that has been removed, skips none that stays, and ends when
/// the list dies. An entry added on the way is visited only if it lands between two that are still to come.
template <class T>
class WalkList {
public:
    class Walk {
    public:
        struct Iterator {
            Walk* walk;
            T* current;

            T* operator*() const { return current; }
            void operator++() { current = walk->Next(); }
            bool operator!=(std::default_sentinel_t /*end*/) const { return current != nullptr; }
        };

        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        ~Walk() {
            if (mList != nullptr) {
                mList->mInnermostWalk = mOuter;
            }
        }

        Iterator begin() { return {this, Next()}; }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class WalkList;

        // Out of line, or GCC overlooks that the destructor unlinks the walk and warns of a dangling pointer.
        [[gnu::noinline]] Walk(const WalkList& list, bool backward)
            : mList(&list), mOuter(list.mInnermostWalk), mEnd(list.mItems.size()), mBackward(backward) {
            list.mInnermostWalk = this;
        }

        T* Next() {
            if (mList == nullptr || mBegin == mEnd) {
                return nullptr;
            }
            return mList->mItems[mBackward ? --mEnd : mBegin++];
        }

        const WalkList* mList;
        Walk* mOuter;
        std::size_t mBegin = 0; ///< The entries still to come are [mBegin, mEnd).
        std::size_t mEnd;
        bool mBackward;
    };

    WalkList() = default;
    WalkList(const WalkList&) = delete;
    WalkList& operator=(const WalkList&) = delete;

    ~WalkList() {
        for (Walk* walk = mInnermostWalk; walk != nullptr; walk = walk->mOuter) {
            walk->mList = nullptr;
        }
    }

    Walk Forward() const { return Walk(*this, false); }
    Walk Backward() const { return Walk(*this, true); }

    /// For loops that change nothing.
    const std::vector<T*>& Items() const { return mItems; }

    void Append(T& item) { mItems.push_back(&item); }

    /// An index past the end appends.
    void Insert(T& item, std::size_t index) {
        index = std::min(index, mItems.size());
        mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(index), &item);
        for (Walk* walk = mInnermostWalk; walk != nullptr; walk = walk->mOuter) {
            if (index <= walk->mBegin) {
                ++walk->mBegin;
                ++walk->mEnd;
            } else if (index < walk->mEnd) {
                ++walk->mEnd;
            }
        }
    }

    /// Does nothing when the item is not in the list.
    void Remove(const T& item) {
        const auto found = std::find(mItems.begin(), mItems.end(), &item);
        if (found == mItems.end()) {
            return;
        }
        const auto index = static_cast<std::size_t>(found - mItems.begin());
        mItems.erase(found);
        for (Walk* walk = mInnermostWalk; walk != nullptr; walk = walk->mOuter) {
            walk->mBegin -= index < walk->mBegin ? 1 : 0;
            walk->mEnd -= index < walk->mEnd ? 1 : 0;
        }
    }

private:
    std::vector<T*> mItems;
    mutable Walk* mInnermostWalk = nullptr;
};

} // namespace base

/*
 * Changes a list in the middle of a walk and checks which elements the walk still visits. Each
 * case runs once forwards and once backwards on a fresh list of a to e, and its change is made on
 * reaching c.
 */
#include "Core/Base/WalkList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using List = base::WalkList<char>;

TEST(WalkListTest, AWalkVisitsWhatStaysOnceWhateverHappensToTheList) {
    // The x at index 5 is not in the list at first; the cases insert it.
    std::string letters = "abcdex";
    struct Case {
        std::function<void(std::unique_ptr<List>&)> atC;
        const char* forward;
        const char* backward;
    };
    // An element inserted between two that are still ahead is visited, like x between b and a when
    // going backwards. One added beyond either end is not. Destroying the list ends the walk after
    // c.
    const Case cases[] = {
        {[&](auto& list) { list->Remove(letters[2]); }, "abcde", "edcba"},
        {[&](auto& list) { list->Remove(letters[1]); }, "abcde", "edca"},
        {[&](auto& list) { list->Remove(letters[3]); }, "abce", "edcba"},
        {[&](auto& list) { list->Insert(letters[5], 0); }, "abcde", "edcba"},
        {[&](auto& list) { list->Insert(letters[5], 1); }, "abcde", "edcbxa"},
        {[&](auto& list) { list->Insert(letters[5], 4); }, "abcdxe", "edcba"},
        {[&](auto& list) { list->Append(letters[5]); }, "abcde", "edcba"},
        {[&](auto& list) { list.reset(); }, "abc", "edc"},
    };
    for (const Case& each : cases) {
        for (const bool forward : {true, false}) {
            auto list = std::make_unique<List>();
            for (std::size_t index = 0; index < 5; ++index) {
                list->Append(letters[index]);
            }
            std::string visited;
            for (const char* letter : forward ? list->Forward() : list->Backward()) {
                visited += *letter;
                if (*letter == 'c') {
                    each.atC(list);
                }
            }
            EXPECT_EQ(visited, forward ? each.forward : each.backward);
        }
    }
}

} // namespace

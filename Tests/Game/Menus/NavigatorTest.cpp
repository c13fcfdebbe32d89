/*
 * Checks how the navigator counts dialogs, replaces one by another and keeps the backdrop behind
 * them, with and without effects. A replacement is asked for by passing the old dialog to an Open
 * call; without it the new dialog lies on top and counts separately. The tests start in the menu
 * and finish by proving that it is back and usable.
 */
#include "Game/Menus/OptionsDialog.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/FadeFrame.h"
#include "Tests/Game/Menus/CampaignTest.h"

namespace {

class Navigator : public test::DialogEffectsTest {
protected:
    void SetUp() override {
        SetPlayer(0, Won(1));
        StartInMenu();
    }

    static DialogNavigator& Get() { return *Services().navigator; }

    // Leaves out frames that are no such dialog, such as the menu and the backdrop, and keeps the
    // order from the bottom up.
    static std::vector<TavrinDialog*> FindDialogs() {
        std::vector<TavrinDialog*> found;
        for (widget::Frame* frame : Services().frames->GetFrames()) {
            if (auto* dialog = dynamic_cast<TavrinDialog*>(frame)) {
                found.push_back(dialog);
            }
        }
        return found;
    }

    /// The menu is alone on the screen, and its buttons work.
    void ExpectTheMenuBack() {
        WaitFor<MainMenu>();
        EXPECT_EQ(Get().GetOpenCount(), 0);
        // A single frame means that the backdrop has gone as well.
        EXPECT_EQ(Services().frames->GetFrames().size(), 1u);
        // Leaves the options open, which the loop over the orders relies on: its next round begins
        // with them.
        ClickLayer(u"main_menu", u"buttons/options/in");
        WaitFor<OptionsDialog>();
        EXPECT_EQ(Get().GetOpenCount(), 1);
    }
};

TEST_P(Navigator, AReplacementWaitsForTheOldDialogToCloseAndKeepsTheCountAndTheBackdrop) {
    ASSERT_EQ(Get().OpenOptions(), LFResultEnum::Ok);
    ASSERT_EQ(Get().OpenProfiles(&WaitFor<OptionsDialog>()), LFResultEnum::Ok);
    int frames = 0;
    for (; FindFrame<ProfilesDialog>() == nullptr; ++frames, Step()) {
        // The count must hold at 1 even while the old dialog is closing and the new one has not
        // appeared.
        ASSERT_EQ(Get().GetOpenCount(), 1);
        ASSERT_LT(frames, 120);
    }
    // With effects the old dialog takes several steps to close; without them the new one is there
    // after one at most.
    EXPECT_EQ(frames > 1, GetParam());
    EXPECT_EQ(FindFrame<OptionsDialog>(), nullptr);
    RunFor(2.0f);
    EXPECT_NE(FindFrame<FadeFrame>(), nullptr);

    ProfilesDialog& profiles = WaitFor<ProfilesDialog>();
    // The second call hides a dialog that is already hidden and must leave the count at 0 instead
    // of taking it to -1.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(profiles.Hide(widget::Disposal::Delete), LFResultEnum::Ok);
        EXPECT_EQ(Get().GetOpenCount(), 0);
    }
    ExpectTheMenuBack();
}

TEST_P(Navigator, AReplacementHoldsOnePlaceAndTheBackdropWhenAndHoweverOftenTheOldDialogIsHidden) {
    using Call = std::function<void(OptionsDialog&)>;
    const Call hide = [](OptionsDialog& old) { EXPECT_EQ(old.Hide(widget::Disposal::Delete), LFResultEnum::Ok); };
    const Call replace = [](OptionsDialog& old) { EXPECT_EQ(Get().OpenProfiles(&old), LFResultEnum::Ok); };
    const Call replaceByExit = [](OptionsDialog& old) { EXPECT_EQ(Get().OpenExitConfirm(&old), LFResultEnum::Ok); };
    // The last replacement asked for is always ProfilesDialog, even where the exit question was
    // asked for before it. The calls follow one another without a step between them, all on the
    // same old dialog.
    const std::pair<std::string_view, std::vector<Call>> orders[] = {
        {"hide, then replace", {hide, replace}},
        {"replace, then hide", {replace, hide}},
        {"hide twice, then replace", {hide, hide, replace}},
        {"replace twice", {replaceByExit, replace}},
        {"hide, then replace twice", {hide, replaceByExit, replace}},
    };
    ASSERT_EQ(Get().OpenOptions(), LFResultEnum::Ok);
    for (const auto& [order, calls] : orders) {
        SCOPED_TRACE(order);
        OptionsDialog& old = WaitFor<OptionsDialog>();
        for (const Call& call : calls) {
            call(old);
        }
        WaitFor<ProfilesDialog>();
        RunFor(2.0f);
        // Without effects an old dialog is gone at once, and a second replacement of it opens over the first.
        const std::vector<TavrinDialog*> shown = FindDialogs();
        // One dialog gives a count of 1, and two lying over each other give 2.
        EXPECT_EQ(Get().GetOpenCount(), static_cast<int>(shown.size()));
        EXPECT_NE(FindFrame<FadeFrame>(), nullptr);
        // The list is a copy, so hiding a dialog cannot disturb the loop.
        for (TavrinDialog* dialog : shown) {
            EXPECT_EQ(dialog->Hide(widget::Disposal::Delete), LFResultEnum::Ok);
        }
        ExpectTheMenuBack();
    }
}

TEST_P(Navigator, ADialogThatCannotBeBuiltGivesTheMenuBackAlsoAsAReplacement) {
    GetContent().Remove("data/gui/profile");
    GetContent().Remove("data/gui/upgrade");
    ClickLayer(u"main_menu", u"buttons/profile/in");
    EXPECT_THAT(GetLog(), testing::HasSubstr("'ProfilesDialog' cannot be shown"));
    ExpectTheMenuBack();

    // Here the broken dialog is a replacement: the level select gives way to a shop that cannot be
    // built, and the menu must return.
    StartInLevelSelect();
    ClickLayer(u"level_select", u"upgrades/in");
    ExpectTheMenuBack();
    EXPECT_THAT(GetLog(), testing::HasSubstr("'UpgradeDialog' cannot be shown"));
}

TEST_P(Navigator, ADialogOverAnotherLeavesTheBackdropToTheOneBeneath) {
    ASSERT_EQ(Get().OpenOptions(), LFResultEnum::Ok);
    WaitFor<OptionsDialog>();
    ASSERT_EQ(Get().OpenProfiles(), LFResultEnum::Ok);
    WaitFor<ProfilesDialog>();
    EXPECT_EQ(Get().GetOpenCount(), 2);
    ClickLayer(u"profile", u"buttons/menu/in");
    // Two seconds in which the backdrop could wrongly fade; it must stay, as the options still
    // need it.
    RunFor(2.0f);
    EXPECT_EQ(Get().GetOpenCount(), 1);
    EXPECT_NE(FindFrame<FadeFrame>(), nullptr);
    ClickLayer(u"options", u"buttons/menu/in");
    ExpectTheMenuBack();
}

INSTANTIATE_TEST_SUITE_P(Effects, Navigator, testing::Bool(), Navigator::Name);

} // namespace

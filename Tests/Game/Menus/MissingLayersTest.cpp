/*
 * Breaks the dialogs' layouts one layer at a time and checks that the dialog is refused, the log
 * names the layer and the menu returns. ExpectEveryLayerMissed edits the layout and hands each
 * broken state to ExpectRefused, which calls the test's opener. Since ExpectRefused ends in the
 * menu with no dialog open, the next attempt starts from the same state.
 */
#include "Game/Menus/Tutorial/TutorialDialog.h"
#include "Tests/Game/Menus/CampaignTest.h"

#include <regex>

namespace {

using testing::HasSubstr;

class MissingLayers : public test::CampaignTest {
protected:
    using Opener = std::function<LFResultEnum(DialogNavigator&)>;

    void SetUp() override {
        SetPlayer(0, Won(1));
        StartInMenu();
    }

    /// Takes each layer out in turn, except those that start with a match of `unused`.
    void ExpectEveryLayerMissed(const std::string& layout, const std::string& unused, const Opener& open) {
        const std::string file = "data/gui/" + layout + "/layers.xml";
        const std::string whole = GetContent().Read(file);
        // The lookahead skips names that begin with a match of `unused`, and group 1 is the bare
        // name. "$" skips nothing, because a name has at least one character.
        const std::regex layerName("name=\"(?!" + unused + ")([^\"]+)\"");
        int layers = 0;
        for (std::sregex_iterator match(whole.begin(), whole.end(), layerName), end; match != end; ++match, ++layers) {
            // Puts the previous layer back, so that just one is lacking at a time. The iterator
            // reads `whole`, which must therefore stay unchanged.
            GetContent().Replace(file, whole);
            // The match includes both quotes, so taking out "a" leaves "a/b" alone.
            GetContent().Edit(file, match->str(), "name=\"gone\"");
            ExpectRefused(open, match->str(1));
        }
        // Without this, a pattern that finds no names would let the test pass unnoticed.
        EXPECT_GT(layers, 10);
        GetContent().Remove("data/gui/" + layout);
        ExpectRefused(open, "data/gui/" + layout);
    }

    void ExpectRefused(const Opener& open, const std::string& missing) {
        // Only what this attempt logs may count, as earlier ones have left their own messages.
        const std::size_t logged = GetLog().size();
        ASSERT_EQ(open(*Services().navigator), LFResultEnum::Failure) << missing;
        EXPECT_THAT(GetLog().substr(logged), HasSubstr(missing));
        EXPECT_EQ(Services().navigator->GetOpenCount(), 0);
        WaitFor<MainMenu>();
    }
};

TEST_F(MissingLayers, AreNamedByTheShopWhichGivesTheMenuBack) {
    ExpectEveryLayerMissed("upgrade", "$", [](DialogNavigator& navigator) { return navigator.OpenUpgrades(); });
}

TEST_F(MissingLayers, AreNamedByTheLevelSelectWhichGivesTheMenuBack) {
    ExpectEveryLayerMissed("level_select", "pictures/",
                           [](DialogNavigator& navigator) { return navigator.OpenLevelSelect(); });
}

TEST_F(MissingLayers, AreNamedByTheLevelStartWhichGivesTheMenuBack) {
    ExpectEveryLayerMissed("start_end", "end/|start/title_txt",
                           [](DialogNavigator& navigator) { return navigator.OpenLevelStart(0); });
}

TEST_F(MissingLayers, AreNamedByTheSummaryWhichGivesTheMenuBack) {
    LevelResult result;
    result.AddQuest(QuestKind::AnyChips, 1, 1);
    // Skips the start dialog's layers except the title and the quests, which the summary is
    // expected to need too.
    ExpectEveryLayerMissed("start_end", "start/(?!title_txt|quests)", [&result](DialogNavigator& navigator) {
        return navigator.OpenLevelSummary(0, result, nullptr);
    });
}

TEST_F(MissingLayers, AreNamedByThePlayersDialogWhichGivesTheMenuBack) {
    ExpectEveryLayerMissed("profile", "$", [](DialogNavigator& navigator) { return navigator.OpenProfiles(); });
}

TEST_F(MissingLayers, AreNamedByTheOptionsWhichGiveTheMenuBack) {
    ExpectEveryLayerMissed("options", "$", [](DialogNavigator& navigator) { return navigator.OpenOptions(); });
}

TEST_F(MissingLayers, AreNamedByATutorialWhichIsLeftOut) {
    // The stored player has the tutorials behind him; without the reset none would open.
    GetProgress().Reset();
    // The closing quote belongs to the pattern, so it skips pic1 to pic9 but would not skip pic10.
    ExpectEveryLayerMissed("tutorial", "tutor/tutor_pics/pic[1-9]\"", [this](DialogNavigator& /*navigator*/) {
        ShowBonusTutorial();
        Step();
        // The opener must return a result, so it is derived from whether the dialog stands there
        // after one step.
        return FindFrame<TutorialDialog>() != nullptr ? LFResultEnum::Ok : LFResultEnum::Failure;
    });
}

TEST_F(MissingLayers, OnATutorialsSecondPageDoNotTrapThePlayer) {
    GetProgress().Reset();
    // The first page stays whole, so the tutorial opens and meets the gap only when its page is
    // turned.
    GetContent().Edit("data/gui/tutorial/layers.xml", "pic2\"", "gone\"");
    ShowLevelTutorial(0);
    for (int page = 0; page < 2; ++page) {
        WaitFor<TutorialDialog>();
        ClickLayer(u"tutorial", u"buttons/next/in");
    }
    WaitFor<MainMenu>();
    EXPECT_THAT(GetLog(), HasSubstr("tutor/tutor_pics/pic2"));
}

} // namespace

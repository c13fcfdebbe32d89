/*
 * Checks that players in the profiles dialog keep their progress apart when they are added,
 * chosen, renamed while being entered, or removed. SetPlayers writes a store with Anna as the
 * current player, and the game then starts from it, so it must be called before StartInPlayers.
 * The row helpers act on that dialog, while ExpectAnna and ExpectNewcomer compare the loaded
 * progress with what was stored or with nothing. Many tests start the game a second time to see
 * that the store holds the same.
 */
#include "Core/Base/StringUtils.h"
#include "Core/File/Profiles.h"
#include "Core/Sound/SoundSystem.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Tests/Game/Menus/CampaignTest.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

class ProfileRows : public test::CampaignTest {
protected:
    // The layout describes the first row only; the others lie 120 further on each, so row 2 is
    // shifted by 240.
    static math::Vector2 Row(int index) { return {0.0f, 120.0f * static_cast<float>(index)}; }

    void OpenPlayers() {
        WaitFor<MainMenu>();
        ClickLayer(u"main_menu", u"buttons/profile/in");
        WaitFor<ProfilesDialog>();
    }

    void StartInPlayers() {
        StartInMenu();
        OpenPlayers();
    }

    void ClosePlayers() {
        ClickLayer(u"profile", u"buttons/menu/in");
        WaitFor<MainMenu>();
    }

    void ClickRow(int row) { ClickLayer(u"profile", u"profiles/profile2", Row(row)); }
    void ClickDone(int row) { ClickLayer(u"profile", u"profiles/done/in", Row(row)); }

    // The first click only asks; the second confirms with a button at the place of done.
    void RemovePlayer(int row) {
        ClickLayer(u"profile", u"profiles/del/in", Row(row));
        ClickLayer(u"profile", u"profiles/done/delete_but", Row(row));
    }

    void Retype(std::u16string_view name) {
        // A name holds ten characters at most, so eleven presses empty any of them.
        for (int count = 0; count < 11; ++count) {
            TapKey(test::VirtualKey::Back);
        }
        Type(name);
        // Lets the edited name reach the screen before a test reads it.
        Step();
    }

    /// Anna, who is playing and has some of everything, and these others, who have nothing stored.
    void SetPlayers(std::initializer_list<std::string> others) const {
        SetPlayer(40, {3, 2}, "<BonusUpgrade num='0' upgrade='2'/><SlotMachine num='15'/>");
        std::string store = GetAppData().Read(kProfilesFile);
        // At this point Anna's is the only entry, so the first "crystals" is hers. The others are
        // added afterwards at the end of the list, which puts them in rows 1, 2 and so on.
        store.insert(store.find("crystals"), "music_volume='0.125' ");
        for (const std::string& name : others) {
            store.insert(store.find("</Profiles>"), "<Profile name='" + name + "'/>");
        }
        GetAppData().Write(kProfilesFile, store);
    }

    static void ExpectAnna() {
        EXPECT_EQ(file::Profiles::Instance().GetCurrentProfileName(), u"Anna");
        EXPECT_EQ(GetProgress().GetCrystals(), 40);
        EXPECT_EQ(GetProgress().GetClusterStars(0), 5);
        EXPECT_EQ(GetProgress().GetUpgradeLevel(UpgradeKind{0}), 2);
        EXPECT_TRUE(GetProgress().IsSlotBought(15));
        EXPECT_TRUE(GetProgress().IsTutorialComplete(1));
    }

    static void ExpectNewcomer(std::u16string_view name) {
        EXPECT_EQ(file::Profiles::Instance().GetCurrentProfileName(), name);
        EXPECT_EQ(GetProgress().GetCrystals(), 0);
        EXPECT_EQ(GetProgress().GetLevelRecordCount(), 0);
        EXPECT_EQ(GetProgress().GetUpgradeLevel(UpgradeKind{0}), 0);
        EXPECT_FALSE(GetProgress().IsSlotBought(15));
        EXPECT_FALSE(GetProgress().IsTutorialComplete(1));
    }
};

TEST_F(ProfileRows, TwoPlayersKeepTheirProgressApartAcrossARestart) {
    SetShortLevels(3);
    SetPlayers({});
    StartInPlayers();
    ClickRow(1);
    Retype(u"Bo");
    ClickDone(1);
    ExpectNewcomer(u"Bo");
    ClosePlayers();
    // Otherwise the newcomer's first level would open its tutorial, which BeginLevel does not
    // click away.
    GetProgress().SetTutorialComplete(1);
    ClickLayer(u"main_menu", u"buttons/play/in");
    BeginLevel();
    PlayToSummary("rr");
    const int crystals = GetProgress().GetCrystals();

    StartInMenu();
    EXPECT_THAT(ShownTexts(), Contains("Bo"));
    OpenPlayers();
    // The totals are out of 8 chapters * 20 levels * 3 stars = 480. Anna has 3 + 2 = 5, and Bo has
    // won three with six red chips.
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Anna", "5/480", "Bo", "3/480"}));
    ClickRow(0);
    ExpectAnna();
    ClosePlayers();
    EXPECT_THAT(ShownTexts(), Contains("Anna"));

    // Starts once more to see that the choice of Anna was stored too, not just her progress.
    StartInPlayers();
    ExpectAnna();
    ClickRow(1);
    EXPECT_EQ(GetProgress().GetCrystals(), crystals);
    EXPECT_EQ(GetProgress().GetClusterStars(0), 3);
    EXPECT_EQ(GetProgress().GetUpgradeLevel(UpgradeKind{0}), 0);
}

TEST_F(ProfileRows, APlayerWithNothingStoredInheritsNothing) {
    SetPlayers({"Bo"});
    StartInPlayers();
    ClickRow(1);
    ExpectNewcomer(u"Bo");
    // Anna's values were loaded first, so a volume of 0.125 here would be left over from her.
    EXPECT_EQ(SoundSystem::Instance().GetMusicVolume(), PlayerSettings().musicVolume);
    // Now Bo is the current player from the start, which takes the path through the store instead
    // of the click.
    StartInPlayers();
    ExpectNewcomer(u"Bo");
    ClickRow(0);
    ExpectAnna();
    EXPECT_EQ(SoundSystem::Instance().GetMusicVolume(), 0.125f);
}

TEST_F(ProfileRows, RemovingAPlayerSparesTheOthersAndAfterTheLastANameIsAskedFor) {
    SetPlayers({"Bo", "Cy"});
    StartInPlayers();
    ClickRow(2);
    RemovePlayer(1);
    ExpectNewcomer(u"Cy");
    // Cy is still in row 2: removing Bo did not move the later rows up. As Cy is playing, the game
    // must fall back to Anna.
    RemovePlayer(2);
    ExpectAnna();

    StartInPlayers();
    ExpectAnna();
    RemovePlayer(0);
    ExpectNewcomer(file::kDefaultProfileName);
    ClosePlayers();
    // With no named player left, play leads to the profiles dialog instead of into the game.
    ClickLayer(u"main_menu", u"buttons/play/in");
    WaitFor<ProfilesDialog>();
    EXPECT_THAT(ShownTexts(), Contains(Text("TypeName")));
}

TEST_F(ProfileRows, AStoreWithThePlaceholderCurrentStartsWithTheFirstPlayerAndPlaysOnHerProgress) {
    SetPlayers({"Bo"});
    const std::string placeholder = "'" + base::WideToString(file::kDefaultProfileName) + "'";
    std::string store = GetAppData().Read(kProfilesFile);
    const std::string anna = "'Anna'";
    // Replaces only the first mention, which names the current player; Anna's own entry keeps her
    // name.
    store.replace(store.find(anna), anna.size(), placeholder);
    // The space in the search text keeps it from matching the enclosing "<Profiles".
    store.insert(store.find("<Profile "), "<Profile name=" + placeholder + "/>");
    GetAppData().Write(kProfilesFile, store);

    StartInMenu();
    EXPECT_THAT(ShownTexts(), Contains("Anna"));
    ExpectAnna();
    ClickLayer(u"main_menu", u"buttons/play/in");
    WaitFor<LevelSelectDialog>();
}

TEST_F(ProfileRows, TheProposedNameIsFreeAndATakenOrBlankOneIsRefused) {
    SetPlayers({"Guest2", "Guest3"});
    StartInPlayers();
    ClickRow(3);
    Step();
    EXPECT_THAT(ShownTexts(), Contains("Guest4_"));
    // Counted while the proposed name is acceptable, so a refused one must show exactly one button
    // less.
    const std::size_t buttonsWithDone = FindShown<TavrinButton>().size();

    // Punctuation is dropped, so "A,n.n-a" becomes the taken "Anna". Longer names are cut to ten
    // characters, and "Annabel" is free though it begins with a taken name.
    const struct {
        std::u16string_view typed;
        std::string shown;
        bool accepted;
    } cases[] = {
        {u"Anna", "Anna_", false},
        {u"Annabel", "Annabel_", true},
        {u"", "_", false},
        {u"   ", "   _", false},
        {u"Guest3", "Guest3_", false},
        {u"A,n.n-a", "Anna_", false},
        {u"Bartholomew 14", "Bartholome_", true},
    };
    for (const auto& [typed, shown, accepted] : cases) {
        SCOPED_TRACE(shown);
        Retype(typed);
        EXPECT_THAT(ShownTexts(), Contains(shown));
        EXPECT_EQ(FindShown<TavrinButton>().size(), accepted ? buttonsWithDone : buttonsWithDone - 1);
        if (!accepted) {
            // Clicks where the button would be, since hiding it must also stop it from working.
            ClickDone(3);
            ExpectAnna();
        }
    }
    // Confirms what the last case left typed, so that case has to be an accepted one.
    ClickDone(3);
    ExpectNewcomer(u"Bartholome");
}

TEST_F(ProfileRows, ANameThatBecomesAnothersWhileDoneIsHeldDownWipesNothing) {
    SetPlayers({});
    StartInPlayers();
    ClickRow(1);
    Retype(u"Ann");
    // "Ann" is free when the button goes down, but the name is "Anna" when it comes up. The name
    // must be judged again on release, or a new player would replace her.
    Press(CenterOf(u"profile", u"profiles/done/in") + Row(1));
    Type(u"a");
    Release();
    ExpectAnna();
}

TEST_F(ProfileRows, OnlyTheNewPlayerLooksChosenThoughAnotherWasSparedMeanwhile) {
    SetPlayer();
    StartInPlayers();
    ClickRow(1);
    ClickLayer(u"profile", u"profiles/del/in");
    ASSERT_THAT(ShownTexts(), Contains(Text("RemoveProfile")));
    // The second click on the same button withdraws the question, so Anna is spared while the new
    // name is still being entered.
    ClickLayer(u"profile", u"profiles/del/in");
    ClickDone(1);

    std::vector<std::u16string> chosen;
    for (const layer::TextLayer* text : FindShown<layer::TextLayer>()) {
        // The chosen row is told by its font; the addresses are compared to see whether it is the
        // very same font object.
        if (&*text->GetFont() == &*Services().fonts->medium) {
            chosen.push_back(text->GetText());
        }
    }
    EXPECT_EQ(chosen, std::vector{LayerFactory::GuiText(u"Guest")});
}

} // namespace

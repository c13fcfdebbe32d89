#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Tests/Game/Menus/CampaignTest.h"

namespace {

using ProfileRows = test::CampaignTest;

TEST_F(ProfileRows, OnlyTheNewPlayerLooksChosenThoughAnotherWasSparedMeanwhile) {
    constexpr math::Vector2 kSecondRow = {0.0f, 120.0f};
    SetPlayer();
    StartInMenu();
    ClickLayer(u"main_menu", u"buttons/profile/in");
    WaitFor<ProfilesDialog>();
    ClickLayer(u"profile", u"profiles/profile2", kSecondRow);
    ClickLayer(u"profile", u"profiles/del/in");
    ASSERT_THAT(ShownTexts(), testing::Contains(Text("RemoveProfile")));
    ClickLayer(u"profile", u"profiles/del/in");
    ClickLayer(u"profile", u"profiles/done/in", kSecondRow);

    std::vector<std::u16string> chosen;
    for (const layer::TextLayer* text : FindShown<layer::TextLayer>()) {
        if (&*text->GetFont() == &*Services().fonts->medium) {
            chosen.push_back(text->GetText());
        }
    }
    EXPECT_EQ(chosen, std::vector{LayerFactory::GuiText(u"Guest")});
}

} // namespace

/*
 * These tests show and hide dialogs through the frame manager, with and without animated effects,
 * and check the poses of the dialog's layer and the order of its callbacks. The scenes are tiny
 * binary files written by SlideScene, and an XML text ties dialog names to pairs of scenes. Each
 * test loads that setup into the shared DialogEffectsManager, and the teardown destroys it again.
 * Time moves only by the amounts passed to Update, so each position can be worked out by hand.
 */
#include "Core/Widget/Effects/DialogEffectsManager.h"
#include "Tests/Core/Widget/Probes.h"
#include "Tests/Support/BinaryWriter.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

namespace widget {
namespace {

using testing::HasSubstr;

// Notes when the dialog is shown and when it closes, which are the two events that the effects are
// expected to delay.
class ProbeDialog : public Dialog {
public:
    ProbeDialog(Journal& journal, std::string name) : Dialog(std::move(name)), mJournal(journal) {}

    LFResultEnum OnShown() override { return mJournal.Note("dialog", "shown"); }
    LFResultEnum Close() override {
        // The base class closes first, so the entry follows the real closing.
        LF_TRY(Dialog::Close());
        return mJournal.Note("dialog", "closed");
    }

private:
    Journal& mJournal;
};

/// From second 1 to second 2, with objects that move along x and keep going after that.
std::string SlideScene(float fromX, float toX, std::size_t objectCount = 1) {
    constexpr std::size_t kLinearBehaviour = 5;
    constexpr std::size_t kLinearShape = 3;
    constexpr std::size_t kOtherEnvelopes = 9;
    // Each key carries six further floats, all zero here.
    const std::string keyParameters(6 * sizeof(float), '\0');
    test::BinaryWriter file;
    file.Text("slide").F32(1).F32(2).U32(objectCount);
    for (std::size_t object = 0; object < objectCount; ++object) {
        // The zeros fill fields that must be present for the layout but play no part in the
        // movement.
        file.Text("root").Text("null").Text("null").U32(0).U32(0).U32(0).U32(0);
        // The first envelope, for x, has two keys: fromX at second 1 and toX at second 2. Each is
        // written as value, time, shape and parameters.
        file.U32(2).U32(kLinearBehaviour).U32(kLinearBehaviour);
        file.F32(fromX).F32(1).U32(kLinearShape).Raw(keyParameters);
        file.F32(toX).F32(2).U32(kLinearShape).Raw(keyParameters);
        // The other nine envelopes are empty. Three zero integers stand for each, 108 bytes in
        // all; with fewer, the next object would be read from the wrong place.
        file.Raw(std::string(kOtherEnvelopes * 3 * sizeof(std::uint32_t), '\0'));
    }
    return file.Bytes();
}

class DialogTest : public ManagerTest {
protected:
    // The show scene ends at 0 and the hide scene begins at 10, so a position tells which of them
    // posed the layer. The faulty entries load without complaint, since a missing file or an
    // undefined effect is found only when its dialog is shown.
    void SetUp() override {
        content.Write("in.scn", SlideScene(-100, 0));
        content.Write("out.scn", SlideScene(10, 110));
        content.Write("pair.scn", SlideScene(0, 0, 2));
        ASSERT_EQ(Configure(R"(
            <Data>
                <Anim name="slide" show_anim_data="in.scn" hide_anim_data="out.scn"/>
                <Anim name="pair" show_anim_data="in.scn" hide_anim_data="pair.scn"/>
                <Anim name="lost" show_anim_data="lost.scn" hide_anim_data="out.scn"/>
            </Data>
            <Dialogs>
                <Sliding effects="slide"/> <Pair effects="pair"/> <Lost effects="lost"/> <Vague effects="undefined"/>
            </Dialogs>)"),
                  kOk);
    }

    // Frames and remaining tasks go before the registry with the effects manager. Without a fresh
    // one, the next SetUp would define "slide" again and be refused as taken.
    void TearDown() override {
        ManagerTest::TearDown();
        IgnoreResult(manager.RemoveAllFrames(Disposal::Delete));
        manager.DeleteChildren();
        base::SingletoneBase::DestroyRegistry();
    }

    static LFResultEnum Configure(const std::string& entries) {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(("<DialogEffects>" + entries + "</DialogEffects>").c_str()), tinyxml2::XML_SUCCESS);
        return DialogEffectsManager::Instance().Load(*document.RootElement());
    }

    /// The effects join the task tree in the first update and run from the second.
    base::WatchPtr<Dialog> ShowSliding() {
        auto dialog = std::make_unique<ProbeDialog>(journal, "Sliding");
        // Taken before the move, after which the unique pointer is empty. It also lets the tests
        // see when the dialog is deleted.
        const base::WatchPtr<Dialog> watched(dialog.get());
        EXPECT_EQ(Did(manager.ShowDialog(std::move(dialog), When::Now)), "");
        EXPECT_EQ(Update(), "");
        return watched;
    }

    test::ContentFolder content;
    test::LogCapture log;
};

// An empty name and a name missing from the configuration behave alike.
TEST_F(DialogTest, WithoutEffectsADialogIsShownAsItJoinsAndClosesAsItHides) {
    for (const char* name : {"", "Unlisted"}) {
        ProbeDialog dialog(journal, name);
        EXPECT_EQ(Did(manager.ShowDialog(dialog, When::Now)), "dialog.shown");
        EXPECT_EQ(Did(dialog.Hide(Disposal::Keep)), "dialog.closed");
        // Closing is immediate, but the dialog leaves the manager only in the next update. After
        // that a further hide has nothing to act on and fails.
        EXPECT_EQ(dialog.GetManager(), &manager);
        Update();
        EXPECT_EQ(dialog.GetManager(), nullptr);
        EXPECT_EQ(dialog.Hide(Disposal::Keep), kFailure);
    }
}

// The show and the hide meet in the same update. The long updates afterwards would reveal a show
// or hide effect that had been left running.
TEST_F(DialogTest, ADialogHiddenWhileStillQueuedDoesNotStay) {
    ProbeDialog dialog(journal, "Sliding");
    Did(manager.ShowDialog(dialog, When::Deferred));
    Did(dialog.Hide(Disposal::Keep));
    Update();
    EXPECT_TRUE(manager.GetFrames().empty());
    EXPECT_EQ(Update(5), "");
    EXPECT_EQ(Update(5), "");
}

TEST_F(DialogTest, TheScenesPoseTheRootLayerAndEndInShownAndClosed) {
    const base::WatchPtr<Dialog> dialog = ShowSliding();
    const layer::Layer& root = *dialog->GetLayer();
    EXPECT_EQ(root.GetX(), -100);
    EXPECT_EQ(Update(0.25f), "");
    // A quarter of the way from -100 to 0 is -75.
    EXPECT_EQ(root.GetX(), -75);
    EXPECT_EQ(Update(50), "dialog.shown");
    // The update overshoots the scene by far, and the scene itself would keep moving. The effect
    // must stop at the pose of its last second.
    EXPECT_EQ(root.GetX(), 0);

    EXPECT_EQ(Did(dialog->Hide(Disposal::Delete)), "");
    EXPECT_EQ(Update(0.5f), "");
    // Half of the way from 10 to 110.
    EXPECT_EQ(root.GetX(), 60);
    EXPECT_EQ(Did(dialog->Hide(Disposal::Delete)), "");
    // Without the restart the two halves would complete the scene here and close the dialog.
    EXPECT_EQ(Update(0.5f), "") << "the scene starts afresh";
    EXPECT_EQ(Update(0.5f), "dialog.closed");
    EXPECT_FALSE(dialog);
    // No finished effect stays behind as a task of the manager.
    EXPECT_TRUE(manager.HasNoChildren());
}

TEST_F(DialogTest, AHideWaitsForTheShowAndAFailingDialogIsNotToldTwice) {
    const base::WatchPtr<Dialog> dialog = ShowSliding();
    EXPECT_EQ(Did(dialog->Hide(Disposal::Delete)), "");
    EXPECT_EQ(Update(0.5f), "");
    journal.failingEntry = "dialog.shown";
    EXPECT_EQ(manager.Update(0.5f), kFailure);
    // At 10 the layer is in the first pose of the hide scene: the waiting hide has begun in the
    // same update, although the handler for the show failed.
    EXPECT_EQ(dialog->GetLayer()->GetX(), 10);
    journal.failingEntry = "dialog.closed";
    EXPECT_EQ(manager.Update(1), kFailure);
    // Both entries were written by the two failing updates above, which did not empty the journal.
    // This update adds none, so neither callback is repeated, and the dialog is deleted in spite
    // of the failure.
    EXPECT_EQ(Update(1), "dialog.shown dialog.closed");
    EXPECT_FALSE(dialog);
}

// Two dialogs are stopped halfway, one by removal and one by destruction. Neither may be told that
// it was shown, and no task may remain.
TEST_F(DialogTest, EffectsEndWithADialogThatLeavesOrDiesInTheirMiddle) {
    const base::WatchPtr<Dialog> removed = ShowSliding();
    auto dying = std::make_unique<ProbeDialog>(journal, "Sliding");
    Did(manager.ShowDialog(*dying, When::Now));
    Update(0.1f);
    Did(manager.RemoveFrame(*removed, Disposal::Keep, When::Now));
    dying.reset();
    EXPECT_EQ(Update(5), "");
    EXPECT_TRUE(manager.HasNoChildren());

    const base::WatchPtr<Dialog> deletedWhenShown = ShowSliding();
    // Gives the dialog a new layer while its effect is running, so the effect must not hold on to
    // the old one.
    deletedWhenShown->CreateLayer();
    Did(deletedWhenShown->Hide(Disposal::Keep));
    // The callback deletes the dialog that is being reported, with a hide still waiting. That hide
    // must be dropped, so no "dialog.closed" follows.
    journal.On("dialog.shown", [&] { IgnoreResult(manager.RemoveAllFrames(Disposal::Delete)); });
    EXPECT_EQ(Update(5), "dialog.shown");
    EXPECT_EQ(Update(5), "");
}

// The causes are a scene with two objects, a file that does not exist and an effect that was never
// defined. The failure is returned and logged, but the dialog has already joined and stays in the
// manager.
TEST_F(DialogTest, ADialogWhoseEffectsCannotBeMadeJoinsButIsNotShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pair", "pair.scn"}, {"Lost", "lost.scn"}, {"Vague", "undefined"}};
    for (const auto& [name, logged] : cases) {
        ProbeDialog dialog(journal, name);
        EXPECT_EQ(manager.ShowDialog(dialog, When::Now), kFailure);
        EXPECT_EQ(dialog.GetManager(), &manager);
        EXPECT_EQ(Update(5), "");
        EXPECT_EQ(Update(5), "");
        EXPECT_THAT(log.Text(), HasSubstr(logged));
    }
}

TEST_F(DialogTest, AFaultyConfigurationIsRefusedWithItsReason) {
    // Each entry pairs a configuration with a piece of the expected message. "slide" and "Sliding"
    // clash with the names from SetUp. The missing "no.scn" is noticed while loading, because the
    // preload attribute counts by its presence, even with the value "0".
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Data><Spin name="a"/></Data>)", "Spin"},
        {R"(<Data><Anim show_anim_data="a" hide_anim_data="b"/></Data>)", "'name'"},
        {R"(<Data><Anim name="a" show_anim_data="a"/></Data>)", "hide_anim_data"},
        {R"(<Data><Anim name="slide" show_anim_data="a" hide_anim_data="b"/></Data>)", "taken"},
        {R"(<Data><Anim name="a" show_anim_data="in.scn" hide_anim_data="no.scn" preload="0"/></Data>)", "no.scn"},
        {R"(<Dialogs><Other/></Dialogs>)", "'effects'"},
        {R"(<Dialogs><Sliding effects="pair"/></Dialogs>)", "twice"},
    };
    for (const auto& [entries, logged] : cases) {
        // Removes the previous message, so that each reason has to come from its own case.
        log.Clear();
        EXPECT_EQ(Configure(entries), kFailure) << entries;
        EXPECT_THAT(log.Text(), HasSubstr(logged));
    }
    EXPECT_EQ(Configure(""), kOk);
}

TEST_F(DialogTest, PreloadedScenesAreNotReadAgain) {
    ASSERT_EQ(Configure(R"(<Data><Anim name="a" show_anim_data="in.scn" hide_anim_data="out.scn" preload=""/></Data>)"),
              kOk);
    // Emptying the file proves that the preloaded copy is used. The dialog gets it through "slide"
    // although "a" preloaded it, so scenes are shared by file name.
    content.Write("in.scn", "");
    EXPECT_EQ(ShowSliding()->GetLayer()->GetX(), -100);
}

} // namespace
} // namespace widget

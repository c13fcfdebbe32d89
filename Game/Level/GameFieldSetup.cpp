// GameField: building the level.

#include "Game/Level/GameField.h"

#include "Core/Base/Log.h"
#include "Game/Level/Bonuses/UpgradedPowers.h"
#include "Game/Level/GameScreen.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Services.h"

#include <utility>

namespace {

constexpr BoardSize kBoardSize = {8, 8};
constexpr math::Vector3 kFireflyPlaces[] = {{300, 300}, {800, 350}, {500, 650}};

} // namespace

// Sets up what outlives a restart, so it runs once, before the first StartLevel. The board and the
// panels are left to StartLevel, which adds new ones to the layers placed here.
LFResultEnum GameField::LoadUi() {
    file::ImageContainer& layout = mScreen.GetInterface();
    for (layer::Layer* layer :
         std::initializer_list<layer::Layer*>{&mFieldLayer, &mHudLayer, &mUpperParticles, &mMovies, &mBanner}) {
        mScreen.GetLayer()->AddChild(*layer);
    }
    LF_TRY(LayerFactory::CreateImage(layout, u"field/chess/chees", &mFieldLayer, mChessboard));
    // Added after the chessboard and before BuildBoard adds the panel and the board, so these
    // particles stay between them in child order.
    mFieldLayer.AddChild(mLowerParticles);

    LF_TRY(mMenuButton.InitFromGroup(layout, u"menu"));
    mMenuButton.AddCaption(Services().fonts->medium, LayerFactory::GuiText(u"InGameMenu"));
    mMenuButton.SetButtonListener(this);
    LF_TRY(mScreen.AddChildWithLayer(mMenuButton, &mHudLayer));

    for (const math::Vector3& place : kFireflyPlaces) {
        mFireflies.push_back(mUpperParticles.PlayLooping("fly", place));
    }
    LF_TRY(animation::LoadScene(u"data/scene/l_move.scn", Services().render, mLeftScene));
    LF_TRY(animation::LoadScene(u"data/scene/r_move.scn", Services().render, mRightScene));
    return mBanner.Init(layout);
}

// Serves the first start and playing again alike. An unknown index fails before anything is
// changed, so a level that is already loaded stays as it was.
LFResultEnum GameField::StartLevel(int levelIndex) {
    const LevelInfo* level = Services().config->FindLevel(levelIndex);
    if (level == nullptr) {
        LF_LOG(u"levels.xml has no level %d\n") % (levelIndex + 1);
        return LFResultEnum::Failure;
    }
    mLevel = levelIndex;
    mState = GameFieldState::Created;
    mEndPending = false;
    // A spin result held back during a shuffle belongs to the round that ends here and must not be
    // paid in the new one.
    mHeldSlotResult.clear();

    const std::vector<ChipColor> colors = GameConfig::BuildColourList(*level);
    LF_TRY(BuildBoard(*level, colors));
    LF_TRY(BuildTimeLine(*level));
    LF_TRY(BuildHud(*level, colors.size()));
    return PlayIntro();
}

LFResultEnum GameField::BuildBoard(const LevelInfo& level, const std::vector<ChipColor>& colors) {
    // The old ones live until the new ones are built, which keeps their pictures and scenes loaded.
    const std::unique_ptr<ShapePanel> oldPanel =
        std::exchange(mShapePanel, std::make_unique<ShapePanel>(mUpperParticles));
    // The new panel has to be in mShapePanel by now, because the board's context is handed it.
    // Locals die in reverse order, so the old board goes before the old panel it was built with.
    // On the first start both are null.
    const std::unique_ptr<TavrinBoard> oldBoard = std::exchange(
        mBoard,
        std::make_unique<TavrinBoard>(BoardContext{*this, mLowerParticles, mUpperParticles, mMovies, *mShapePanel}));

    LF_TRY(mShapePanel->Init(level.figureKinds, mScreen.GetInterface()));
    mFieldLayer.AddChild(*mShapePanel);
    LF_TRY(mBoard->InitFromLevel({kBoardSize, colors, UpgradedPowers(*Services().config, *Services().progress)},
                                 mScreen.GetInterface()));
    return mScreen.AddChildWithLayer(*mBoard, &mFieldLayer);
}

LFResultEnum GameField::BuildTimeLine(const LevelInfo& level) {
    const UpgradeTable& upgrades = Services().config->GetUpgrades();
    const int upgradeLevel = Services().progress->GetUpgradeLevel(UpgradeKind::Time);
    // TimeLineListener is a private base, so the cast has to be made here, inside the class;
    // make_unique could not convert.
    mTimeLine = std::make_unique<TimeLine>(static_cast<TimeLineListener&>(*this), mUpperParticles);
    mFieldLayer.AddChild(*mTimeLine);
    // The upgrade goes into the starting limit, which TimeLine also takes as its maximum: 30 moves
    // with an upgrade of 3 begin as a full bar of 33.
    return level.IsTimeLevel()
               ? mTimeLine->InitTime(mScreen.GetInterface(),
                                     level.timeSeconds + upgrades.GetFloatValue(UpgradeKind::Time, upgradeLevel))
               : mTimeLine->InitMoves(mScreen.GetInterface(),
                                      level.moves + upgrades.GetValue(UpgradeKind::Time, upgradeLevel));
}

LFResultEnum GameField::BuildHud(const LevelInfo& level, std::size_t colorCount) {
    mQuestPanel = std::make_unique<QuestPanel>();
    mHudLayer.AddChild(*mQuestPanel);
    LF_TRY(mQuestPanel->Init(mScreen.GetInterface(), mScreen.GetQuestIcons(), level.quests));

    // The new panel is also what sets the score back to zero.
    mScorePanel = std::make_unique<ScorePanel>();
    mHudLayer.AddChild(*mScorePanel);
    LF_TRY(mScorePanel->Init(mScreen.GetInterface()));

    // Without all four colours, assigning null also drops the machine of an earlier level.
    mSlotMachine = colorCount == kChipColorCount ? std::make_unique<SlotMachine>(*this, mLevel) : nullptr;
    return mSlotMachine ? mSlotMachine->Init(mScreen.GetInterface(), mHudLayer) : LFResultEnum::Ok;
}

#pragma once

// A chip with its picture and all of its animations. The layer's position is the chip's centre; only falling moves it,
// and everything else moves the picture inside it. The board owns its chips and deletes each when it IsFinished.

#include "Core/Layer/ImageLayer.h"
#include "Game/Level/Board/Chip.h"
#include "Game/Level/Chips/ChipMotions.h"
#include "Game/Level/Effects/LoopingEffect.h"
#include "Game/Level/Rules/BonusTargets.h"

#include <optional>

class TavrinBoard;
struct ChipSkin;

class TavrinChip : public match3::Chip, public layer::Layer {
public:
    enum class Pace { Slow, Fast };
    /// Whether a falling chip has caught up with the one below it.
    enum class Way { Free, Blocked };

    explicit TavrinChip(TavrinBoard& board);

    /// Makes it a plain chip of that colour; until then it is a wildcard without a picture.
    void Init(ChipColor color);

    /// None for a bonus chip.
    ChipColor GetChipColor() const { return mChipColor; }
    /// None for a plain chip, and for a bonus chip that has fired.
    BonusKind GetBonusKind() const { return mBonusKind; }
    bool IsBonus() const { return mBonusKind != BonusKind::None; }

    void Select() override;
    void Deselect() override;

    void ShowBonusTargets(Cell cell) override;
    void HideBonusTargets() override;
    /// Unmarks the chips that this bonus will hit, but remembers them.
    void HideTargetSources();
    void AddTargetSource(const math::Vector3& ownCentre, Cell source);
    void RemoveTargetSource(Cell source);
    bool IsTargeted() const { return !mSources.empty(); }
    /// Gives up the bonus, with the targets that it showed or else new ones around the cell.
    BonusTargetList FireBonus(Cell cell);

    /// When the chip is collected it will stay on the board and come back as this bonus.
    void StartBonusChange(BonusKind kind);
    /// From StartBonusChange to FinishBonusChange.
    bool IsBonusPending() const { return mChange != Change::None; }
    /// It is pending and has been collected.
    bool IsKept() const { return IsBonusPending() && mChange != Change::Waiting; }
    /// It is kept and its animation still runs.
    bool IsChanging() const { return IsKept() && mChange != Change::Done; }
    void FinishBonusChange();

    void Collect();
    bool IsFinished() const { return mCollecting && mCollectProgress == 1.0f; }

    void Appear(float delaySeconds);
    bool IsAppearing() const { return mAppearProgress.has_value(); }

    /// Bonus chips do not shine.
    void ShineNow(Pace pace);
    /// A delayed shine is always fast.
    void Shine(float delaySeconds, Pace pace);

    void ShuffleHide() { mHideProgress = 0.0f; }
    /// Changes the colour at once, and fades back in when the hiding has ended.
    void ShuffleReskin(ChipColor color);
    bool IsShowing() const { return mShowProgress.has_value(); }

    /// A chip that is falling already keeps its speed, and takes the delay only if that is shorter.
    void FallTo(const math::Vector3& target, float delaySeconds);
    bool IsFalling() const { return mFall.has_value(); }
    /// One frame of the fall, driven by the chip's falling group.
    void Fall(float dt, Way way);
    void HoldFall(float seconds) { mHold = seconds; }
    void Push(const math::Vector3& offset) { mPush.Start(offset); }

    void StopEffects() { mSparkle.Interrupt(); }

    void Update(float dt);

private:
    enum class Change { None, Waiting, Vanishing, Returning, Done };

    struct FallState {
        float targetY = 0.0f;
        float delay = 0.0f;
        float speed = 0.0f;
    };

    void SetSkin(const ChipSkin& skin);
    void SetLook(float scale, float alpha);
    void BecomeBonus();
    void AimSwing();
    void Land();

    void UpdateAppearing(float dt);
    void UpdateCollect(float dt);
    void UpdateShuffle(float dt);

    TavrinBoard& mBoard;
    ChipColor mChipColor = ChipColor::None;
    BonusKind mBonusKind = BonusKind::None;
    layer::ImageLayer mSkin;
    math::Vector3 mSkinOffset;
    LoopingEffect mSparkle;

    BonusTargetList mTargets;
    std::vector<Cell> mSources; ///< Of the bonus chips that would hit this one.
    math::Vector3 mOwnCentre;

    ChipWobble mWobble;
    ChipSwing mSwing;
    ChipNudge mLanding;
    ChipNudge mPush;

    Change mChange = Change::None;
    BonusKind mNewKind = BonusKind::None;
    bool mCollecting = false; ///< For good; a chip that changes into a bonus is not.
    float mCollectProgress = 0.0f;

    // Each is empty while its animation does not run.
    std::optional<float> mAppearProgress;
    std::optional<float> mHideProgress;
    std::optional<float> mShowProgress;
    std::optional<float> mShineDelay;
    std::optional<FallState> mFall;

    float mAppearDelay = 0.0f;
    float mHold = 0.0f;
};

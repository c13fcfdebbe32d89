/*
 * Lays picture pieces along a path and flashes them in path order. Init builds the whole list,
 * Reveal walks a cursor over it and marks pieces as pending, and Update takes those through delay,
 * fade-in and fade-out. Before Init the list is empty, and Reveal and Update do nothing.
 */
#include "Game/Level/Execution/PathExecutionLightning.h"

#include "Core/Layer/DrawScope.h"
#include "Core/Render/Image.h"

namespace {

constexpr float kFadeSeconds = 0.1f;

constexpr math::Rect kEndPiece = {0.0f, 0.0f, 0.5f, 0.5f};
constexpr math::Rect kFirstStraightPiece = {0.5f, 0.0f, 0.25f, 0.5f};
constexpr math::Rect kSecondStraightPiece = {0.75f, 0.0f, 0.25f, 0.5f};
constexpr math::Rect kFirstCornerPiece = {0.5f, 0.5f, 0.5f, 0.5f};
constexpr math::Rect kSecondCornerPiece = {0.0f, 0.5f, 0.5f, 0.5f};

/// Anticlockwise from the right.
float Heading(const math::Vector3& step) {
    return math::Atan2(-step.y, step.x);
}

} // namespace

void PathExecutionLightning::Init(const render::Image& image, float cellWidth, std::span<const math::Vector3> centres) {
    SetAdditive(true);
    mImage = &image;
    // The end piece is scaled to one cell: for a cell 64 wide and a picture 256 wide, 64 / 128 =
    // 0.5. A straight piece, half as wide, then covers half a cell.
    mPieceScale = cellWidth / (kEndPiece.width * static_cast<float>(image.GetWidth()));
    const std::size_t last = centres.size() - 1;
    AddEnd(centres[0], centres[1]);
    for (std::size_t index = 1; index < last; ++index) {
        AddMiddle(centres[index - 1], centres[index], centres[index + 1]);
    }
    AddEnd(centres[last], centres[last - 1]);
}

void PathExecutionLightning::AddEnd(const math::Vector3& centre, const math::Vector3& neighbour) {
    mSegments.push_back({kEndPiece, centre, Heading(neighbour - centre)});
}

void PathExecutionLightning::AddMiddle(const math::Vector3& previous, const math::Vector3& centre,
                                       const math::Vector3& next) {
    const math::Vector3 back = previous - centre;
    const math::Vector3 on = next - centre;
    // The cross product of the two directions is zero when the path goes straight on; otherwise
    // its sign tells which way it bends.
    const float turn = on.x * back.y - on.y * back.x;
    if (turn == 0.0f) {
        // Each half-cell piece is centred a quarter of a cell from the middle, so the two meet
        // there.
        mSegments.push_back({kFirstStraightPiece, centre + back * 0.25f, Heading(on)});
        mSegments.push_back({kSecondStraightPiece, centre + on * 0.25f, Heading(on)});
    } else {
        // The quarter turn gives a corner the same angle from either side. From the left and then
        // down, back is (-1, 0) and the result is -pi/2; from below and then left, back is (0, 1)
        // and 0 - pi/2 is the same.
        const float radians = math::Atan2(back.x, back.y) - (turn < 0.0f ? math::kPi / 2 : 0.0f);
        mSegments.push_back({kFirstCornerPiece, centre, radians});
        mSegments.push_back({kSecondCornerPiece, centre, radians});
    }
}

void PathExecutionLightning::Reveal(float delaySeconds) {
    if (mRevealed == mSegments.size()) {
        return;
    }
    // Three cells make four pieces: the calls release piece 0, then 1 and 2, then 3, and a further
    // call does nothing.
    const bool isEnd = mRevealed == 0 || mRevealed + 1 == mSegments.size();
    mSegments[mRevealed++].phase = Phase::Pending;
    if (!isEnd) {
        mSegments[mRevealed].delay = delaySeconds;
        mSegments[mRevealed++].phase = Phase::Pending;
    }
}

void PathExecutionLightning::Update(float dt) {
    for (LightningSegment& segment : mSegments) {
        if (segment.phase == Phase::Fading) {
            // A fade takes 0.1 seconds each way, so a frame of 0.02 changes alpha by 0.2. A
            // finished piece stays in Fading at zero alpha, where drawing skips it.
            math::MoveTowards(segment.alpha, dt / kFadeSeconds, 0.0f);
        } else if (segment.phase == Phase::Pending && math::MoveTowards(segment.delay, dt, 0.0f) &&
                   math::MoveTowards(segment.alpha, dt / kFadeSeconds, 1.0f)) {
            segment.phase = Phase::Fading;
        }
    }
}

LFResultEnum PathExecutionLightning::DrawSelf(render::Graphics& graphics) {
    const layer::DrawScope scope(graphics, *this);
    for (const LightningSegment& segment : mSegments) {
        if (segment.alpha <= 0.0f) {
            continue;
        }
        const auto width = static_cast<float>(mImage->GetWidth());
        const auto height = static_cast<float>(mImage->GetHeight());
        const math::Rect& piece = segment.piece;
        graphics.SetColor({.a = segment.alpha});
        graphics.DrawImageRect(*mImage, piece.x * width, piece.y * height, piece.width * width, piece.height * height)
            .Align(render::Alignment::Center, render::Alignment::Center)
            .Transform2D()
            .Scale(mPieceScale, mPieceScale)
            .Rotate(segment.radians)
            .Translate(segment.position.x, segment.position.y);
    }
    return LFResultEnum::Ok;
}

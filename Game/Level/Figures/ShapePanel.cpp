/*
 * Keeps a count for each figure kind and shows it as lit cells and a glow. Init builds the
 * pictures, and the niches point into mImages, which owns them. Fill lights the next cell and
 * starts its effect; Refresh then works out from the count and the running effects which cells
 * stay lit, and runs again when an effect ends. Update lets the glow follow. Count only predicts a
 * bonus and leaves the panel's own count alone.
 */
#include "Game/Level/Figures/ShapePanel.h"

#include "Core/Base/StringFormat.h"
#include "Core/Gui/LayoutLayers.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Rules/Grid.h"

#include <algorithm>

namespace {

constexpr float kLightUpSeconds = 0.5f;
constexpr float kGlowChangePerSecond = 2.0f;
/// Of a kind's background pictures the first is the niche and the last its glow; those between stay hidden.
constexpr int kBackgroundCount = 5;

constexpr std::array<std::u16string_view, kFigureKindCount> kBonusIcons = {
    u"tetris_bonuses/figure_1/chain_light", u"tetris_bonuses/figure_2/lightning", u"tetris_bonuses/figure_3/chain_bomb",
    u"tetris_bonuses/figure_4/bomb"};

// The position is the image's top left corner, so half the size is added.
math::Vector3 CentreOf(const layer::ImageLayer& image) {
    return image.GetPosition() + math::Vector3{image.GetWidth() / 2, image.GetHeight() / 2, 0.0f};
}

} // namespace

ShapePanel::ShapePanel(ParticlesController& particles) : mParticles(&particles) {
    SetHitTestEnabled(false);
}

ShapePanel::~ShapePanel() {
    // The effects' callbacks point to this panel, so they must be dropped while the particles
    // still exist.
    if (mParticles) {
        mParticles->ForgetCallbacks(this);
    }
}

LFResultEnum ShapePanel::Init(std::span<const FigureKind> enabledKinds, file::ImageContainer& layout) {
    mEnabledKinds.assign(enabledKinds.begin(), enabledKinds.end());
    // The backgrounds are made for all kinds, enabled or not, because Update sets the glow of
    // every niche.
    for (int number = 1; number <= kFigureKindCount; ++number) {
        LF_TRY(AddBackground(static_cast<FigureKind>(number), layout));
    }
    for (const FigureKind kind : mEnabledKinds) {
        LF_TRY(AddFigure(kind, layout));
    }
    return AddImage(u"frame/frame_bottom", layout);
}

LFResultEnum ShapePanel::AddImage(const std::u16string& name, file::ImageContainer& layout) {
    std::unique_ptr<layer::ImageLayer> image;
    LF_TRY(gui::CreateImageLayer(name, &layout, image, gui::Placement::AsInLayout));
    // The niches keep plain pointers to these layers. They stay valid as the vector grows, since
    // it moves the owning pointers and not the layers.
    AddChild(*mImages.emplace_back(std::move(image)));
    return LFResultEnum::Ok;
}

LFResultEnum ShapePanel::AddBackground(FigureKind kind, file::ImageContainer& layout) {
    const int number = static_cast<int>(kind);
    for (int picture = 1; picture <= kBackgroundCount; ++picture) {
        LF_TRY(AddImage(base::Format(u"tetris_bonuses/%d/%d_%d", number, number, picture), layout));
        mImages.back()->SetVisible(picture == 1 || picture == kBackgroundCount);
    }
    Niche& niche = mNiches[KindIndex(kind)];
    niche.glow = mImages.back().get();
    niche.glow->SetAlpha(0.0f);
    return LFResultEnum::Ok;
}

LFResultEnum ShapePanel::AddFigure(FigureKind kind, file::ImageContainer& layout) {
    const int number = static_cast<int>(kind);
    Niche& niche = mNiches[KindIndex(kind)];
    LF_TRY(AddImage(base::Format(u"tetris_bonuses/figure_%d/teris_empty", number), layout));
    LF_TRY(AddImage(std::u16string(kBonusIcons[KindIndex(kind)]), layout));
    // AddImage appends, so back() is the picture just added; another AddImage in between would
    // make this point to the wrong one.
    niche.bonusIcon = mImages.back().get();
    for (std::size_t index = 0; index < kFigureLength; ++index) {
        LF_TRY(AddImage(base::Format(u"tetris_bonuses/figure_%d/figure_%d_%d", number, number, index + 1), layout));
        niche.cells[index].image = mImages.back().get();
    }
    // The count is 0 and no effect plays, so this hides all the cells at the start.
    Refresh(niche);
    return LFResultEnum::Ok;
}

std::size_t ShapePanel::GetCount(FigureKind kind) const {
    return mNiches[KindIndex(kind)].count;
}

BonusKind ShapePanel::Count(FigureKind kind, std::size_t& counter) const {
    ++counter;
    // With 3 figures in the panel and a counter of 0, the counter becomes 1, and 4 % 4 == 0 earns
    // the bonus. A caller that passes the same counter again asks about the figure after that.
    return (GetCount(kind) + counter) % kFigureLength == 0 ? FigureTable::BonusOf(kind) : BonusKind::None;
}

void ShapePanel::Fill(FigureKind kind) {
    Niche& niche = mNiches[KindIndex(kind)];
    // The count, 0 to 3, is also the index of the next dark cell. The kind must be enabled, or the
    // cell has no image.
    FigureCell& cell = niche.cells[niche.count];
    if (const layer::ParticlesLayer* effect =
            mParticles->PlayTimed("sq_01", CentreOf(*cell.image),
                                  {.durationSeconds = kLightUpSeconds,
                                   .expiry = ParticlesController::Expiry::StopPass,
                                   .finished = base::MakeDelegate(this, &ShapePanel::OnEffectFinished)})) {
        effect->GetEmitter()->SetRandomMode(true);
        cell.effects.push_back(effect);
    }
    cell.image->SetVisible(true);
    if (++niche.count == kFigureLength) {
        // Back to 0 before Refresh, so that the cells go dark as their effects end.
        niche.count = 0;
        mParticles->Play("la_target_3", CentreOf(*niche.bonusIcon));
    }
    Refresh(niche);
}

void ShapePanel::OnEffectFinished(layer::ParticlesLayer& effect) {
    // The callback does not say which cell the effect belonged to, so all are searched.
    for (Niche& niche : mNiches) {
        for (FigureCell& cell : niche.cells) {
            if (std::erase(cell.effects, &effect) != 0) {
                Refresh(niche);
            }
        }
    }
}

// After the fourth figure the count is 0 again, but the cells stay lit for as long as their effects play.
void ShapePanel::Refresh(Niche& niche) {
    std::size_t lit = kFigureLength;
    // Goes down from the last cell and stops at the count or at a cell whose effect still plays;
    // cells before that one stay lit even if their own effects are over. With count 0 and just the
    // fourth effect running, all four stay lit and the level is 1.
    for (; lit > niche.count && niche.cells[lit - 1].effects.empty(); --lit) {
        niche.cells[lit - 1].image->SetVisible(false);
    }
    niche.fillLevel = static_cast<float>(lit) / kFigureLength;
}

math::Vector3 ShapePanel::FigureCentre(FigureKind kind) const {
    math::Vector3 centre;
    for (const FigureCell& cell : mNiches[KindIndex(kind)].cells) {
        // The mean of the cell centres, the same point by which Shape places itself, so the tiles
        // land on the cells.
        centre += CentreOf(*cell.image) * (1.0f / kFigureLength);
    }
    return centre;
}

math::Vector2 ShapePanel::FigureSize(FigureKind kind) const {
    const layer::ImageLayer& image = *mNiches[KindIndex(kind)].cells.front().image;
    return {image.GetWidth(), image.GetHeight()};
}

void ShapePanel::Update(float dt) {
    for (Niche& niche : mNiches) {
        // The level moves by 2 per second: one more cell, a step of 0.25, takes 0.125 s, and going
        // out from 1 takes 0.5 s.
        math::MoveTowards(niche.shownLevel, dt * kGlowChangePerSecond, niche.fillLevel);
        niche.glow->SetAlpha(niche.shownLevel);
    }
}

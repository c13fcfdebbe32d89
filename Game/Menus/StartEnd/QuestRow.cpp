/*
 * Plans all movement of the quest cells when the row is set up and afterwards only plays it. Init
 * gives each cell a motion and a counter from the timing table, Start sets them off together, and
 * their delays produce the sequence. The share of stars is read from the counters as they run.
 */
#include "Game/Menus/StartEnd/QuestRow.h"

#include <algorithm>

namespace {

constexpr const char* kEntryCurve = "phase_1";
constexpr const char* kCurve = "phase_2";
constexpr float kMoveSeconds = 0.3f;
constexpr float kCountSeconds = 0.5f;

/// The cells that have come so far stand evenly spread over the area.
float CellX(const math::IntRect& area, int cellWidth, int cell, int cellsThere) {
    // With an area at 100 that is 600 wide and a cell of 60, a lone cell stands at 370. When a
    // second one comes, the first belongs at 270 and the newcomer at 470.
    const int x = area.x + area.width * (cell + 1) / (cellsThere + 1) - cellWidth / 2;
    return static_cast<float>(x);
}

LayerAnimator PlanMotion(layer::ImageLayer& plate, const math::IntRect& area, int cell, int cellCount,
                         const CellTiming& timing) {
    const int width = math::Truncate(plate.GetWidth());
    LayerAnimator motion(plate);
    motion.AddAlpha({kCurve, 0.0f, 1.0f, kMoveSeconds, timing.moveDelays.front()});
    auto x = static_cast<float>(area.x + area.width - width);
    // A cell moves once for its own arrival and once for each later one, so the first of three has
    // three moves and the last has one. In the example above the first of two goes from 640 to 370
    // and then to 270.
    for (int move = 0; cell + move < cellCount; ++move) {
        const float nextX = CellX(area, width, cell, cell + move + 1);
        motion.AddX({move == 0 ? kEntryCurve : kCurve, x, nextX, kMoveSeconds,
                     timing.moveDelays[static_cast<std::size_t>(move)]});
        x = nextX;
    }
    return motion;
}

} // namespace

LFResultEnum QuestRow::Init(file::ImageContainer& layout, layer::Layer& parent, std::vector<Entry> entries,
                            const RowTiming& timing) {
    base::ImageInfo area;
    LF_TRY(LayerFactory::FindLayer(layout, u"start/quests", area));
    // The timing table has no entry for more quests than this, so such a row stays empty and still
    // reports success.
    if (entries.size() > timing.size()) {
        return LFResultEnum::Ok;
    }
    for (Entry& entry : entries) {
        // The number of finished cells doubles as the index of the current one, which holds only
        // if the row was empty before Init.
        const CellTiming& cellTiming = timing[entries.size() - 1][mCells.size()];
        LF_TRY(entry.cell->Init(layout, parent));
        LayerAnimator motion = PlanMotion(entry.cell->GetLayer(), area.rect, static_cast<int>(mCells.size()),
                                          static_cast<int>(entries.size()), cellTiming);
        CounterAnimator counter(entry.cell->GetNumberText(), entry.number, entry.starShare);
        counter.SetNumberTween({kCurve, 0.0f, static_cast<float>(entry.number), kCountSeconds, cellTiming.countDelay});
        // Moving the pointer leaves the cell itself where it is, so the layers given to the motion
        // and the counter keep their addresses.
        mCells.push_back({std::move(entry.cell), std::move(motion), std::move(counter)});
    }
    return LFResultEnum::Ok;
}

void QuestRow::Start() {
    for (AnimatedCell& cell : mCells) {
        cell.motion.Start();
        cell.counter.Start();
    }
}

void QuestRow::Update(float seconds) {
    for (AnimatedCell& cell : mCells) {
        cell.motion.Update(seconds);
        cell.counter.Update(seconds);
    }
}

bool QuestRow::IsDone() const {
    return std::all_of(mCells.begin(), mCells.end(),
                       [](const AnimatedCell& cell) { return cell.motion.IsDone() && cell.counter.IsDone(); });
}

float QuestRow::GetStarShare() const {
    float share = 0.0f;
    for (const AnimatedCell& cell : mCells) {
        share += cell.counter.GetShare();
    }
    return share;
}

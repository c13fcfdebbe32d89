#pragma once

#include "Game/Level/Rules/ColourGroups.h"

namespace match3 {

/// A piece on the board, as the groups and the selection see it.
class Chip {
public:
    virtual ~Chip() = default;

    MatchCode GetCode() const { return mCode; }

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    /// A bonus chip marks the chips that it would hit from that cell.
    virtual void ShowBonusTargets(Cell cell) = 0;
    virtual void HideBonusTargets() = 0;

protected:
    void SetCode(MatchCode code) { mCode = code; }

private:
    MatchCode mCode = MatchCode::Wildcard;
};

} // namespace match3

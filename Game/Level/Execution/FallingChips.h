#pragma once

namespace match3 {

/// The cells of one column from `top` down to `bottom`.
struct ColumnRun {
    int column = 0;
    int top = 0;
    int bottom = -1;
};

/// A run of cells whose chips are in the air.
class FallingChips {
public:
    virtual ~FallingChips() = default;

    const ColumnRun& GetRun() const { return mRun; }

protected:
    ColumnRun mRun;
};

} // namespace match3

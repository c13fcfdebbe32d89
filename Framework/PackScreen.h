#pragma once

#include "Core/Widget/BaseBoard.h"

#include <string>

namespace gui {

/// The empty screen of `--pack`. Starting it rebuilds every pack of the file manager's table from its folder.
class PackScreen final : public widget::BaseBoard {
public:
    explicit PackScreen(std::u16string argument) : mArgument(std::move(argument)) {}

    LFResultEnum Start() override;
    std::string GetName() const override { return "Pack"; }
    /// What followed the option.
    const std::u16string& GetArgument() const { return mArgument; }

    /// Packs every file below the folder, whose name ends in '/'. A failure is logged and keeps the old pack.
    static LFResultEnum PackFolder(std::u16string_view folder, std::u16string_view packName);

private:
    std::u16string mArgument;
};

} // namespace gui

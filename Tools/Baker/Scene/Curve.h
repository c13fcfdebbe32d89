#pragma once

#include "Tools/Baker/Base/ByteWriter.h"

#include <vector>

namespace baker {

/// A value over time, which becomes an envelope of a scene file.
class Curve {
public:
    explicit Curve(double constant);
    /// Reads "VALUE", "wave LOW HIGH SECONDS" or "[loop] TIME VALUE [EASE], TIME VALUE [EASE], ...".
    Curve(std::string_view text, const std::string& where);

    /// Every value becomes value * factor + offset.
    Curve Mapped(double factor, double offset) const;
    /// Every time becomes time * factor + offset.
    Curve Retimed(double factor, double offset) const;

    void Write(ByteWriter& file) const;

private:
    /// How a key is reached from the one before it.
    enum class Ease { Line, In, Out, Smooth, Step };

    struct Key {
        double seconds = 0;
        double value = 0;
        Ease ease = Ease::Line;
    };

    void ReadWave(const std::vector<std::string>& words, const std::string& where);
    void ReadKey(const std::vector<std::string>& words, const std::string& where);
    void WriteKey(ByteWriter& file, size_t index) const;

    std::vector<Key> mKeys;
    bool mLoops = false;
};

} // namespace baker

#pragma once

// A sound or a piece of music as notes, read from the notation that docs/content.md describes.

#include <filesystem>
#include <vector>

namespace baker {

struct Note {
    double startSeconds;
    double endSeconds;
    int key;
    int velocity;
};

struct Voice {
    int program = 0; ///< General MIDI, from 0.
    int pan = 0;     ///< From -64 (left) to 63.
    std::vector<Note> notes;
};

struct Score {
    std::vector<Voice> voices;
    double seconds = 0;
    double fadeSeconds = 0;
    double reverb = 0;
    /// Of the loudest stretch, in decibels below full scale.
    double loudness = 0;
};

Score ReadScore(const std::filesystem::path& path);

} // namespace baker

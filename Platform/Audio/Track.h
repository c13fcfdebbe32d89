#pragma once

#include "Platform/Audio/Device.h"

#include <SDL_mixer.h>

namespace platform::audio {

/// The decoder for a file, told by its first bytes; MUS_NONE, with the error set, for anything but OGG and WAV.
Mix_MusicType DetectFormat(SDL_RWops& file);
/// A whole OGG file ends with the page that closes its stream. The decoder plays a file cut before that page as if it
/// were a shorter whole one, so the cut is told here. A file whose end cannot be read is left to the decoder. The file
/// is left at its start.
bool EndsWithinOggStream(SDL_RWops& file);

/// A file that the decoder reads through callbacks while it plays.
class Track {
public:
    /// Null when the file cannot be decoded.
    static std::unique_ptr<Track> Open(FileCallbacks file);
    ~Track();
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    bool Play();
    /// An OGG file that ends before its sound does; it plays as far as it goes.
    bool IsCutShort() const { return mCutShort; }

private:
    explicit Track(FileCallbacks file);

    Sint64 Seek(Sint64 offset, int whence);
    std::size_t Read(void* buffer, std::size_t itemSize, std::size_t itemCount);

    FileCallbacks mFile;
    Sint64 mPosition = 0;
    SDL_RWops mReader{};
    Mix_Music* mMusic = nullptr;
    bool mCutShort = false;
};

} // namespace platform::audio

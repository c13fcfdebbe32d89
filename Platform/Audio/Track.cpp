#include "Platform/Audio/Track.h"

#include <array>
#include <string_view>

namespace platform::audio {
namespace {

Track& TrackOf(SDL_RWops* reader) {
    return *static_cast<Track*>(reader->hidden.unknown.data1);
}

} // namespace

Mix_MusicType DetectFormat(SDL_RWops& file) {
    std::array<char, 4> bytes{};
    if (SDL_RWread(&file, bytes.data(), bytes.size(), 1) == 1 && SDL_RWseek(&file, 0, RW_SEEK_SET) == 0) {
        const std::string_view signature(bytes.data(), bytes.size());
        if (signature == "OggS") {
            return MUS_OGG;
        }
        if (signature == "RIFF") {
            return MUS_WAV;
        }
    }
    SDL_SetError("neither an OGG nor a WAV file");
    return MUS_NONE;
}

std::unique_ptr<Track> Track::Open(FileCallbacks file) {
    std::unique_ptr<Track> track(new Track(std::move(file)));
    if (const Mix_MusicType format = DetectFormat(track->mReader); format != MUS_NONE) {
        track->mMusic = Mix_LoadMUSType_RW(&track->mReader, format, SDL_FALSE);
    }
    return track->mMusic != nullptr ? std::move(track) : nullptr;
}

Track::Track(FileCallbacks file) : mFile(std::move(file)) {
    mReader.hidden.unknown.data1 = this;
    mReader.size = [](SDL_RWops* reader) { return static_cast<Sint64>(TrackOf(reader).mFile.length()); };
    mReader.seek = [](SDL_RWops* reader, Sint64 offset, int whence) { return TrackOf(reader).Seek(offset, whence); };
    mReader.read = [](SDL_RWops* reader, void* buffer, std::size_t itemSize, std::size_t itemCount) {
        return TrackOf(reader).Read(buffer, itemSize, itemCount);
    };
    mReader.close = [](SDL_RWops*) { return 0; };
}

Track::~Track() {
    Mix_FreeMusic(mMusic);
}

bool Track::Play() {
    return Mix_PlayMusic(mMusic, 1) == 0;
}

Sint64 Track::Seek(Sint64 offset, int whence) {
    Sint64 target = offset;
    if (whence == RW_SEEK_CUR) {
        target += mPosition;
    } else if (whence == RW_SEEK_END) {
        target += static_cast<Sint64>(mFile.length());
    }
    if (target < 0 || !mFile.seek(static_cast<std::uint64_t>(target))) {
        return SDL_SetError("cannot seek in the file");
    }
    mPosition = target;
    return mPosition;
}

std::size_t Track::Read(void* buffer, std::size_t itemSize, std::size_t itemCount) {
    const std::size_t bytes = mFile.read({static_cast<std::byte*>(buffer), itemSize * itemCount});
    mPosition += static_cast<Sint64>(bytes);
    return itemSize > 0 ? bytes / itemSize : 0;
}

} // namespace platform::audio

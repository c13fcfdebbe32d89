/*
 * Wraps a caller's file callbacks in an SDL_RWops, so that SDL_mixer can decode the file while it
 * plays, and recognises the format and a cut OGG file. Track::Open sets the order: the signature
 * picks the decoder, the end of an OGG file is checked, and then the decoder loads. Both checks
 * return to the start of the file, where the next reader expects to begin.
 */
#include "Platform/Audio/Track.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace platform::audio {
namespace {

Track& TrackOf(SDL_RWops* reader) {
    return *static_cast<Track*>(reader->hidden.unknown.data1);
}

constexpr std::string_view kOggCapture = "OggS";
constexpr std::size_t kOggHeaderBytes = 27;
/// After its header a page has the lengths of its segments, each of at most 255 bytes, and then the segments.
constexpr std::size_t kOggMaxSegments = 255;
// This comes to 27 + 255 + 65025 = 65307 bytes, so a tail of that length has room for the last
// page whatever its size.
constexpr std::size_t kOggMaxPageBytes = kOggHeaderBytes + kOggMaxSegments + kOggMaxSegments * 255;

/// Whether the bytes are exactly one Ogg page, and one that closes its stream.
bool IsClosingOggPage(std::string_view page) {
    constexpr std::size_t kFlagsAt = 5;
    constexpr std::size_t kSegmentCountAt = 26;
    constexpr unsigned kEndOfStream = 0x04;
    if (page.size() < kOggHeaderBytes) {
        return false;
    }
    // The cast matters where char is signed: a count of 200 would otherwise turn negative.
    const auto segments = static_cast<unsigned char>(page[kSegmentCountAt]);
    if (page.size() < kOggHeaderBytes + segments) {
        return false;
    }
    std::size_t bodyBytes = 0;
    for (const char lacing : page.substr(kOggHeaderBytes, segments)) {
        bodyBytes += static_cast<unsigned char>(lacing);
    }
    // Segments of 255, 255 and 10 bytes need a page of 27 + 3 + 520 = 550 bytes. Asking for the
    // exact size rules out a page with bytes missing or left over, and nearly every chance match
    // inside sound data.
    return kOggHeaderBytes + segments + bodyBytes == page.size() &&
           (static_cast<unsigned char>(page[kFlagsAt]) & kEndOfStream) != 0;
}

} // namespace

bool EndsWithinOggStream(SDL_RWops& file) {
    const Sint64 size = SDL_RWsize(&file);
    // A negative size, which reports an error, gives an empty tail; the seek to that negative
    // position then fails and the answer is false.
    std::string tail(static_cast<std::size_t>(std::clamp<Sint64>(size, 0, kOggMaxPageBytes)), '\0');
    const bool read = SDL_RWseek(&file, size - static_cast<Sint64>(tail.size()), RW_SEEK_SET) >= 0 &&
                      SDL_RWread(&file, tail.data(), 1, tail.size()) == tail.size();
    // The rewind stands first in the condition, so it is tried even when the read has failed.
    if (SDL_RWseek(&file, 0, RW_SEEK_SET) != 0 || !read) {
        return false;
    }
    const std::string_view bytes = tail;
    // The search runs backwards past chance matches to the real page header. At position 0 it must
    // stop, because page - 1 would wrap round to npos and start again from the end.
    for (std::size_t page = bytes.rfind(kOggCapture); page != std::string_view::npos;
         page = page > 0 ? bytes.rfind(kOggCapture, page - 1) : std::string_view::npos) {
        if (IsClosingOggPage(bytes.substr(page))) {
            return false;
        }
    }
    return true;
}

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
        track->mCutShort = format == MUS_OGG && EndsWithinOggStream(track->mReader);
        // The decoder keeps the address of mReader, which is why the track is on the heap before
        // loading. SDL_FALSE leaves the reader to the track.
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
    // This runs before the members are destroyed, so the decoder is gone while its reader and
    // callbacks still exist.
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
        // SDL_SetError returns -1, the failure value that a seek must give; mPosition stays as it
        // was.
        return SDL_SetError("cannot seek in the file");
    }
    mPosition = target;
    return mPosition;
}

std::size_t Track::Read(void* buffer, std::size_t itemSize, std::size_t itemCount) {
    const std::size_t bytes = mFile.read({static_cast<std::byte*>(buffer), itemSize * itemCount});
    mPosition += static_cast<Sint64>(bytes);
    // The result counts whole items, while the position moves by bytes: 10 bytes read as items of
    // 4 give 2 and move it by 10.
    return itemSize > 0 ? bytes / itemSize : 0;
}

} // namespace platform::audio

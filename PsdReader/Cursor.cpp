/*
 * Serves reads and skips from a small buffer over an unbuffered file, and keeps them inside the
 * current end. `Read` and `Skip` use up the buffer first, go to the file for the rest, and let
 * `Advance` do the accounting. The file's own position is thus ahead of `mPosition` by the bytes
 * still buffered. `Block` narrows the end for its lifetime and restores it, so blocks must end in
 * the reverse order of their creation.
 */
#include "PsdReader/Cursor.h"

#include <algorithm>
#include <cstring>

namespace psd {
namespace {

constexpr std::size_t kBufferBytes = 4096;

} // namespace

bool Cursor::Open(const char* path) {
    *this = {};
    mFile.reset(std::fopen(path, "rb"));
    // The stream's own buffering is turned off because this class buffers, and that has to happen
    // before any other operation on the stream.
    if (!mFile || std::setvbuf(mFile.get(), nullptr, _IONBF, 0) != 0 || std::fseek(mFile.get(), 0, SEEK_END) != 0) {
        return false;
    }
    const long length = std::ftell(mFile.get());
    if (length < 0 || std::fseek(mFile.get(), 0, SEEK_SET) != 0) {
        return false;
    }
    mFileLength = mEnd = static_cast<std::uint64_t>(length);
    return true;
}

void Cursor::Close() {
    *this = {};
}

std::size_t Cursor::Read(void* destination, std::size_t count) {
    auto* bytes = static_cast<std::uint8_t*>(destination);
    // Asking for more than remains is cut here, and the caller sees it only in the returned count.
    // A null destination reads nothing.
    const std::size_t wanted = bytes != nullptr ? std::min<std::uint64_t>(count, Remaining()) : 0;
    std::size_t delivered = TakeBuffered(bytes, wanted);
    // With 1000 bytes buffered, a read of 6000 fetches the missing 5000 straight into the
    // destination, while a read of 5000 misses 4000 and refills. What is missing then fits in the
    // buffer, so one refill is enough.
    if (wanted - delivered > kBufferBytes) {
        delivered += std::fread(bytes + delivered, 1, wanted - delivered, mFile.get());
    } else if (delivered < wanted) {
        Refill();
        delivered += TakeBuffered(bytes + delivered, wanted - delivered);
    }
    return Advance(delivered, wanted);
}

std::uint64_t Cursor::Skip(std::uint64_t count) {
    const std::uint64_t wanted = std::min(count, Remaining());
    std::uint64_t skipped = TakeBuffered(nullptr, wanted);
    // The seek is relative to the file's position, which is right only because the buffer has been
    // emptied by now.
    if (skipped < wanted && std::fseek(mFile.get(), static_cast<long>(wanted - skipped), SEEK_CUR) == 0) {
        skipped = wanted;
    }
    return Advance(skipped, wanted);
}

std::size_t Cursor::CheckCount(std::uint64_t count, std::size_t entryBytes) {
    // Dividing avoids the overflow that `count * entryBytes` could bring. With 100 bytes left and
    // entries of 26, a count of 3 passes and 4 does not. `entryBytes` must not be 0.
    if (count > Remaining() / entryBytes) {
        mDamaged = true;
        return 0;
    }
    return count;
}

// A null destination drops the bytes instead of copying them.
std::size_t Cursor::TakeBuffered(std::uint8_t* destination, std::uint64_t count) {
    const std::size_t taken = std::min<std::uint64_t>(count, mBufferFill - mBufferPosition);
    if (destination != nullptr && taken > 0) {
        std::memcpy(destination, mBuffer.data() + mBufferPosition, taken);
    }
    mBufferPosition += taken;
    return taken;
}

// Overwrites the buffer, so whatever it held must have been taken.
void Cursor::Refill() {
    mBuffer.resize(kBufferBytes);
    mBufferFill = std::fread(mBuffer.data(), 1, kBufferBytes, mFile.get());
    mBufferPosition = 0;
}

std::uint64_t Cursor::Advance(std::uint64_t delivered, std::uint64_t wanted) {
    // A file that fails, or shrinks under us, still moves the position, so that every loop over a block ends.
    mPosition += wanted;
    mDamaged = mDamaged || delivered < wanted;
    return delivered;
}

Block::Block(Cursor& cursor, std::uint64_t length, std::uint64_t alignment) : mCursor(cursor), mOuterEnd(cursor.mEnd) {
    // Writers leave out the padding of a last block, so only the length itself has to fit.
    cursor.mDamaged = cursor.mDamaged || length > cursor.Remaining();
    // Rounds up to a multiple: a length of 5 with an alignment of 4 gives (5 + 3) / 4 * 4 = 8.
    const std::uint64_t padded = (length + alignment - 1) / alignment * alignment;
    cursor.mEnd = cursor.mPosition + std::min(padded, cursor.Remaining());
}

Block::~Block() {
    // Skips while the inner end still holds; after restoring the outer end this would run through
    // the enclosing block as well.
    mCursor.Skip(mCursor.Remaining());
    mCursor.mEnd = mOuterEnd;
}

} // namespace psd

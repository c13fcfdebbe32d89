#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace psd {

/// The reader's only way into its file: buffered, forwards only, and never past the end of the innermost `Block`.
///
/// A length or count that promises more than is there marks the cursor as damaged and is cut to what is there. So a
/// parser may run on without checking each one: it stays in bounds, and the load fails when the step ends.
class Cursor {
public:
    /// False when the file cannot be opened or measured.
    [[nodiscard]] bool Open(const char* path);
    void Close();

    /// Both return how many bytes there were.
    std::size_t Read(void* destination, std::size_t count);
    std::uint64_t Skip(std::uint64_t count);

    std::uint64_t FileLength() const { return mFileLength; }
    std::uint64_t Remaining() const { return mEnd - mPosition; }

    /// `count` when that many entries of at least `entryBytes` can follow, else 0 with the cursor damaged.
    std::size_t CheckCount(std::uint64_t count, std::size_t entryBytes);
    bool IsDamaged() const { return mDamaged; }
    void SetDamaged(bool damaged) { mDamaged = damaged; }

private:
    friend class Block;

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::size_t TakeBuffered(std::uint8_t* destination, std::uint64_t count);
    void Refill();
    std::uint64_t Advance(std::uint64_t delivered, std::uint64_t wanted);

    std::unique_ptr<std::FILE, FileCloser> mFile;
    std::vector<std::uint8_t> mBuffer;
    std::size_t mBufferFill = 0;
    std::size_t mBufferPosition = 0;
    std::uint64_t mFileLength = 0;
    std::uint64_t mPosition = 0;
    std::uint64_t mEnd = 0;
    bool mDamaged = false;
};

/// Confines a cursor to the next `length` bytes, padded to a multiple of `alignment`, and leaves it behind them.
class Block {
public:
    Block(Cursor& cursor, std::uint64_t length, std::uint64_t alignment = 1);
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

private:
    Cursor& mCursor;
    std::uint64_t mOuterEnd;
};

} // namespace psd

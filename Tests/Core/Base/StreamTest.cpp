/*
 * Checks how streams behave at their limits: seeks and reads past the end, windows onto a shared
 * stream, copies larger than a chunk and counts that exceed the data. Memory streams hold the
 * bytes, and the other classes are layered on them.
 */
#include "Core/Base/BinaryReader.h"
#include "Core/Base/FrameStream.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/BinaryWriter.h"

#include <gtest/gtest.h>

namespace {

using base::SeekOrigin;

// Shrinks the string to what was really read, so a short read shows as a shorter text.
std::string Read(base::Stream& stream, std::uint32_t count) {
    std::string bytes(count, '\0');
    bytes.resize(stream.Read(bytes.data(), count));
    return bytes;
}

TEST(MemoryStream, ClampsSeeksShortensReadsAndGrowsOnWrites) {
    base::MemoryStream stream("0123456789");
    EXPECT_EQ(stream.Seek(-4, SeekOrigin::Start), 0U);
    EXPECT_EQ(stream.Seek(1000, SeekOrigin::Current), 10U);
    EXPECT_EQ(stream.Seek(-2, SeekOrigin::End), 8U);
    EXPECT_EQ(Read(stream, 5), "89");
    EXPECT_TRUE(stream.IsEnd());

    stream.Seek(8, SeekOrigin::Start);
    // Writing at 8 replaces "89" and adds three bytes, which makes 13.
    EXPECT_EQ(stream.Write("abcde", 5), 5U);
    stream.Seek(0, SeekOrigin::Start);
    EXPECT_EQ(base::ReadAll(stream), "01234567abcde");
    stream.Resize(3, base::MemoryStream::Content::Keep);
    // The position was beyond the new end and is pulled back to it.
    EXPECT_EQ(stream.Position(), 3U);
}

TEST(FrameStream, WindowsShareAStreamAndStayInTheirStretch) {
    base::MemoryStream inner("0123456789");
    base::FrameStream low(inner, 1, 3);
    base::FrameStream high(inner, 6, 4);
    EXPECT_EQ(Read(low, 2), "12");
    EXPECT_EQ(Read(high, 1), "6");
    // The read through high moved the shared stream, yet low goes on at its own place and stops
    // after its third byte.
    EXPECT_EQ(Read(low, 9), "3");
    EXPECT_EQ(Read(high, 9), "789");
}

TEST(CopyStream, CopiesAcrossChunksAndReportsShortReadsAndWrites) {
    const std::string bytes = std::string(0x100000, 'a') + "tail";
    base::MemoryStream source(bytes);
    base::MemoryStream copy;
    source.Seek(-4, SeekOrigin::End);
    // Just four bytes are left, so a count of 99 copies "tail" and still succeeds. kWholeStream
    // then copies from the start, wherever the source stands.
    EXPECT_TRUE(Succeeded(CopyStream(copy, source, 99)));
    EXPECT_TRUE(Succeeded(CopyStream(copy, source, base::kWholeStream)));
    copy.Seek(0, SeekOrigin::Start);
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(base::ReadAll(copy) == "tail" + bytes);

    // Promises far more bytes than the source holds, so the copy runs short.
    base::FrameStream overlong(source, 0, UINT32_MAX);
    EXPECT_TRUE(Failed(CopyStream(copy, overlong, base::kWholeStream)));
    EXPECT_TRUE(Failed(CopyStream(overlong, source, base::kWholeStream)));
}

TEST(BinaryReader, ACountBeyondTheDataFailsThisAndEveryLaterRead) {
    // The second count exceeds the data. The 7 behind it is intact, so reading 0 there shows that
    // the failure sticks.
    base::MemoryStream stream(test::BinaryWriter().Text("ok").U32(0xFFFFFFF0).U32(7).Bytes());
    base::BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), "ok");
    EXPECT_TRUE(Succeeded(reader.Result()));
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.Read<std::uint32_t>(), 0U);
    EXPECT_TRUE(Failed(reader.Result()));
}

} // namespace

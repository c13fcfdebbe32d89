/*
 * Runs the game with --pack on a temporary folder and compares the data.dat it writes byte for
 * byte, or checks that a refusal gives exit code 1, a reason in the log and an unchanged old pack.
 * Word and Entry build the expected bytes independently of the packer. Pack does one whole run and
 * can be repeated on the same driver and folder.
 */
#include "Tests/Support/ApplicationDriver.h"
#include "Tests/Support/Sample/SampleGame.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

// The s suffix keeps the zero bytes; as a plain C string it would end after the first byte.
const std::string kSignature = "\6\0\0\0lfpack"s;

// Gives four bytes, low byte first, of which only the lower two are filled, so values must stay
// below 65536.
std::string Word(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8U), 0, 0};
}

std::string Entry(std::u16string_view name, std::size_t size, std::size_t offset) {
    std::string bytes = Word(name.size());
    for (const char16_t unit : name) {
        bytes += Word(unit).substr(0, 2);
    }
    return bytes + Word(size) + Word(offset) + '\0' + Word(0);
}

/// `--pack` works beside the executable; this game moves on to the test's folder before it packs.
class PackingGame final : public SampleGame {
public:
    explicit PackingGame(fs::path folder) : mFolder(std::move(folder)) {}

private:
    LFResultEnum LoadSettings() override {
        fs::current_path(mFolder);
        return SampleGame::LoadSettings();
    }

    fs::path mFolder;
};

class PackScreenTest : public testing::Test {
protected:
    /// Returns the exit code.
    int Pack() {
        if (const PackingGame* game = mDriver.Start<PackingGame>(mFolder.Path())) {
            EXPECT_FALSE(game->gameInitialised);
            EXPECT_TRUE(mDriver.Step(3));
        }
        return mDriver.ShutDown();
    }

    void ExpectRefusal(const std::string& reason) {
        EXPECT_EQ(Pack(), 1);
        EXPECT_THAT(mDriver.GetLog(), HasSubstr(reason));
        EXPECT_EQ(mFolder.Read("data.dat"), "old pack");
    }

    TempFolder mFolder;
    ApplicationDriver mDriver{{.arguments = {u"--pack", u"all"}}};
};

TEST_F(PackScreenTest, ThePackHoldsTheFolderInUtf16OrderWhateverTheOldPackHeld) {
    fs::create_directories(mFolder.Path() / "data/empty");
    ASSERT_EQ(Pack(), 0);
    EXPECT_EQ(mFolder.Read("data.dat"), kSignature + Word(0));

    // In UTF-8 the last two would stand the other way round.
    mFolder.Write("data/b", "two");
    mFolder.Write("data/a/x", "1");
    mFolder.Write("data/Z", "");
    // Its first UTF-16 unit is D83D, which sorts below FF21.
    mFolder.Write("data/\U0001F600", "face");
    mFolder.Write("data/\uFF21", "A");
    // The contents start at 115: 10 bytes of signature, 4 of count and 101 of entries, each entry
    // taking 17 bytes plus 2 per name unit. The empty Z shares its offset with a/x.
    const std::string expected = kSignature + Word(5) + Entry(u"Z", 0, 115) + Entry(u"a/x", 1, 115) +
                                 Entry(u"b", 3, 116) + Entry(u"\U0001F600", 4, 119) + Entry(u"\uFF21", 1, 123) +
                                 "1twofaceA";
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Pack(), 0);
        EXPECT_EQ(mFolder.Read("data.dat"), expected);
    }
}

TEST_F(PackScreenTest, AFailureIsNamedAndKeepsTheOldPack) {
    mFolder.Write("data.dat", "old pack");
    ExpectRefusal("no such folder");

    constexpr std::uintmax_t kGiB = 1U << 30U;
    // Together the two files make exactly 2^32 bytes, one more than a four-byte field can hold.
    fs::resize_file(mFolder.Write("data/a", ""), 2 * kGiB);
    fs::resize_file(mFolder.Write("data/b", ""), 2 * kGiB);
    ExpectRefusal("4 GiB");

    // As on a disk that fills up.
    constexpr rlim_t kRoomBytes = 1U << 20U;
    fs::remove(mFolder.Path() / "data/b");
    // Signature, count and entry add 33 bytes in front, so one file of 1 MiB makes the pack just
    // too large for the limit.
    fs::resize_file(mFolder.Path() / "data/a", kRoomBytes);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit is kept, since an ordinary process could not raise it again afterwards.
    const rlimit tight{kRoomBytes, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the packer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    ExpectRefusal("Cannot write 'data.dat'");
    setrlimit(RLIMIT_FSIZE, &before);
}

// The lock that lets an ordinary second start end quietly with 0 must lead to 1 here.
TEST_F(PackScreenTest, PackingWhileTheGameRunsIsNotPassedOffAsASuccess) {
    mFolder.Write("data.dat", "old pack");
    platform::win32::InstanceLock runningGame;
    ASSERT_TRUE(runningGame.Acquire(mDriver.GetAppData().Write(SampleGame::kLogPath, "").parent_path().u16string()));
    ExpectRefusal("while the game is running");
}

} // namespace
} // namespace test

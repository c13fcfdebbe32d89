#include "Core/File/Profiles.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/UserDataFileContainer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

const std::u16string kPlaceholder(file::kDefaultProfileName);
constexpr const char* kStore = "Maker/Gra ż/profiles.xml";

struct ProfilesTest : testing::Test {
    ~ProfilesTest() override { base::SingletoneBase::DestroyRegistry(); }

    file::Profiles& Start() {
        base::SingletoneBase::DestroyRegistry();
        log = test::LogCapture();
        file::UserDataFileContainer::Instance().SetRoot((folder.Path() / kStore).parent_path().u16string() + u"/");
        file::Profiles::Instance().Load();
        return file::Profiles::Instance();
    }

    /// Runs `body` in a process of its own and returns that process.
    static pid_t Fork(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child == 0) {
            _exit(body() ? 0 : 1);
        }
        return child;
    }

    static bool Succeeds(pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    /// File permissions do not bind root.
    static bool DropPrivileges() {
        constexpr uid_t kNobody = 65534;
        return geteuid() != 0 || setuid(kNobody) == 0;
    }

    bool Logged(const char* text) const { return log.Text().find(text) != std::string::npos; }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(ProfilesTest, PlayersSurviveARestartInAFolderWithANonAsciiName) {
    file::Profiles& first = Start();
    EXPECT_THAT(first.GetProfileNames(), ElementsAre(kPlaceholder));
    for (const char16_t* name : {u"Żaneta <&>", u"anna", u"Anna", u"anna"}) {
        first.SelectProfile(name);
    }
    const file::Profiles& second = Start();
    EXPECT_THAT(second.GetProfileNames(), ElementsAre(kPlaceholder, u"Żaneta <&>", u"anna", u"Anna"));
    EXPECT_EQ(second.GetCurrentProfileName(), u"anna");
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ProfilesTest, DeletingTheCurrentPlayerSelectsARealOneWhileThereIsOne) {
    file::Profiles& profiles = Start();
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        profiles.SelectProfile(name);
    }
    profiles.DeleteProfile(u"a");
    EXPECT_EQ(profiles.GetCurrentProfileName(), u"c");
    profiles.DeleteProfile(u"c");
    EXPECT_EQ(profiles.GetCurrentProfileName(), u"b");
    profiles.DeleteProfile(u"b");
    EXPECT_EQ(profiles.GetCurrentProfileName(), kPlaceholder);
}

TEST_F(ProfilesTest, EveryUnusableFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::string> unusable = {"<Profiles><Profile name=", "<Other/>", "garbage"};
    for (const std::string& bytes : unusable) {
        base::SingletoneBase::DestroyRegistry();
        folder.Write(kStore, bytes);
        EXPECT_THAT(Start().GetProfileNames(), ElementsAre(kPlaceholder));
        EXPECT_THAT(log.Text(), HasSubstr("profiles.xml.damaged"));
    }
    for (std::size_t i = 0; i < unusable.size(); ++i) {
        EXPECT_EQ(folder.Read(kStore + (".damaged-" + std::to_string(i + 1))), unusable[i]);
    }
}

TEST_F(ProfilesTest, AFileThatNamesNoCurrentPlayerKeepsItsProfiles) {
    folder.Write(kStore, "<Profiles><Profile/><Profile name='a'/><Profile name='b'/></Profiles>");
    const file::Profiles& profiles = Start();
    EXPECT_THAT(profiles.GetProfileNames(), ElementsAre(u"a", u"b"));
    EXPECT_EQ(profiles.GetCurrentProfileName(), u"a");
}

TEST_F(ProfilesTest, AFileWithThePlaceholderCurrentStartsWithTheFirstPlayerWhileThereIsOne) {
    const std::string placeholder = base::WideToString(kPlaceholder);
    const std::string storeStart =
        "<Profiles currentProfile='" + placeholder + "'><Profile name='" + placeholder + "'/>";
    const struct {
        std::string others;
        std::u16string current;
    } cases[] = {
        {"<Profile name='a'/><Profile name='b'/>", u"a"},
        {"", kPlaceholder},
    };
    for (const auto& [others, current] : cases) {
        base::SingletoneBase::DestroyRegistry();
        folder.Write(kStore, storeStart + others + "</Profiles>");
        const file::Profiles& profiles = Start();
        EXPECT_EQ(profiles.GetCurrentProfileName(), current) << others;
        EXPECT_EQ(profiles.GetProfileNames().front(), kPlaceholder);
    }
}

TEST_F(ProfilesTest, AnUnreadableFileIsNeverOverwrittenAndAReadOnlyFolderIsReported) {
    const fs::path store = folder.Write(kStore, "<Profiles/>");
    fs::permissions(folder.Path(), fs::perms::all);

    fs::permissions(store.parent_path(), fs::perms::all);
    fs::permissions(store, fs::perms::none);
    EXPECT_TRUE(Succeeds(Fork([&] {
        return DropPrivileges() && Failed(Start().Save()) && Logged("Cannot read") && Logged("Permission denied");
    })));

    fs::permissions(store, fs::perms::all);
    fs::permissions(store.parent_path(), static_cast<fs::perms>(0555));
    EXPECT_TRUE(Succeeds(Fork([&] { return DropPrivileges() && Failed(Start().Save()) && Logged("Cannot write"); })));

    fs::permissions(store.parent_path(), fs::perms::all);
    EXPECT_EQ(folder.Read(kStore), "<Profiles/>");
}

TEST_F(ProfilesTest, AFullDiskLeavesTheOldStoreAndIsLogged) {
    file::Profiles& profiles = Start();
    ASSERT_TRUE(Succeeded(profiles.Save()));
    const std::string before = folder.Read(kStore);
    EXPECT_TRUE(Succeeds(Fork([&] {
        const rlimit limit = {before.size(), before.size()};
        std::signal(SIGXFSZ, SIG_IGN);
        profiles.SelectProfile(u"one more");
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 && Failed(profiles.Save()) && Logged("profiles.xml");
    })));
    EXPECT_EQ(folder.Read(kStore), before);
    EXPECT_FALSE(fs::exists(folder.Path() / (std::string(kStore) + ".new")));
}

TEST_F(ProfilesTest, AKillAtAnyMomentOfSavingLeavesTheOldStoreOrTheNew) {
    constexpr int kKills = 200;
    constexpr unsigned kLongestWaitMicroseconds = 8000;
    file::Profiles& profiles = Start();
    const auto saveAs = [&](const char16_t* name) {
        profiles.SelectProfile(name);
        return Succeeded(profiles.Save());
    };
    ASSERT_TRUE(saveAs(u"old") && saveAs(u"new"));
    const std::string newStore = folder.Read(kStore);
    ASSERT_TRUE(saveAs(u"old"));
    const std::string oldStore = folder.Read(kStore);

    std::minstd_rand random(1);
    for (int i = 0; i < kKills; ++i) {
        const pid_t saver = Fork([&] {
            while (saveAs(u"new") && saveAs(u"old")) {
            }
            return false;
        });
        usleep(random() % kLongestWaitMicroseconds);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed on what an earlier kill left behind";
        ASSERT_THAT(folder.Read(kStore), testing::AnyOf(oldStore, newStore));
    }
}

} // namespace

#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Plays in a process of its own, so that the test's process keeps its user and the folder can be let in again.
/// The exit code is 0 when the game came up and its user could be changed.
pid_t PlayAndLeaveThroughARefusingFolder(test::GameDriver& game, const fs::path& folder, const fs::path& errors) {
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    const int errorsFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ready = errorsFile >= 0 && dup2(errorsFile, STDERR_FILENO) >= 0;
    try {
        game.StartInMenu();
    } catch (const std::exception&) {
        _exit(1);
    }
    // Folder permissions bind only a user who is not root.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ready = ready && (geteuid() != 0 || setuid(kNobody) == 0);
    game.ShutDown();
    _exit(ready ? 0 : 1);
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(Exit, EverySaveThatThePerUserFolderRefusesIsLoggedOnceToTheLogFileAndToStandardError) {
    // The player's progress, and then the store itself.
    constexpr std::size_t kSavesAtExit = 2;
    test::GameDriver game;
    game.SetPlayer();
    const test::TempFolder output;
    const fs::path folder = game.GetAppData().Path() / "Vantoru/Tessarine";
    fs::permissions(game.GetAppData().Path(), fs::perms::all);

    const pid_t child = PlayAndLeaveThroughARefusingFolder(game, folder, output.Path() / "errors");
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    fs::permissions(folder, fs::perms::all);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::string errors = output.Read("errors");
    const std::string refusal = "Cannot write '" + (folder / "profiles.xml").string() + "': Permission denied\n";
    EXPECT_EQ(CountOf(errors, refusal), kSavesAtExit) << errors;
    EXPECT_THAT(errors, testing::EndsWith(refusal + "log terminated\n"));

    // The page spells the folder's non-ASCII name as character references.
    const std::string html = game.GetAppData().Read("Vantoru/Tessarine/log.html");
    const std::string htmlRefusal = "/Vantoru/Tessarine/profiles.xml': Permission denied\n</div>";
    EXPECT_EQ(CountOf(html, htmlRefusal), kSavesAtExit) << html;
    EXPECT_THAT(html, testing::EndsWith(htmlRefusal + "</body></html>"));
}

} // namespace

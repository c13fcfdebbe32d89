// The sample game as a program, for the tests that drive a real window. It starts in a window if SAMPLE_WINDOWED is
// set, and prints a line for everything that happens to it.

#include "Core/App/WinMain.h"
#include "Tests/Support/EventJournal.h"
#include "Tests/Support/Sample/SampleGame.h"

#include <cstdio>
#include <cstdlib>

namespace {

class TalkingGame final : public test::EventJournal<test::SampleGame> {
public:
    using EventJournal::EventJournal;

private:
    void Note(const std::string& line) override {
        std::puts(line.c_str());
        std::fflush(stdout);
    }

    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }

    LFResultEnum SwitchScreenMode() override {
        LF_TRY(SampleGame::SwitchScreenMode());
        Note(IsWindowed() ? "windowed" : "full screen");
        return LFResultEnum::Ok;
    }
};

std::unique_ptr<app::Application> CreateApplication() {
    return std::make_unique<TalkingGame>(test::SampleSettings{.windowed = std::getenv("SAMPLE_WINDOWED") != nullptr});
}

} // namespace

int main(int argc, char** argv) {
    return app::WinMain(argc, argv, &CreateApplication);
}

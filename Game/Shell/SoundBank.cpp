/*
 * LoadIni fills a table from sound name to file name, and the play methods look a name up there
 * and load its file when it is first needed. Loaded sounds are kept by file name, so two names can
 * lead to the same object. PlayThrottled compares times on a clock that moves only through Update.
 */
#include "Game/Shell/SoundBank.h"

#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/Sound/Sound.h"
#include "Core/Sound/SoundSystem.h"

#include <limits>

SoundBank& SoundBank::Instance() {
    static SoundBank bank;
    return bank;
}

SoundBank::SoundBank() = default;
SoundBank::~SoundBank() = default;

void SoundBank::LoadIni() {
    using Tokenizer = base::StringTokenizer;
    constexpr std::u16string_view kIniPath = u"data/sounds.ini";
    // The names and times start afresh, but sounds loaded earlier stay in mLoaded.
    mFileNames.clear();
    mLastPlays.clear();
    mClockSeconds = 0.0f;

    // Without it the game is silent, which is easily taken for a fault of the audio device.
    Tokenizer lines(file::ReadNeededTextFile(kIniPath, u"sound list"), '\n', Tokenizer::Empty::Skip);
    for (std::string line; lines.Next(&line);) {
        // "click = click.ogg" with a carriage return becomes "click=click.ogg". As all spaces go,
        // file names cannot contain any, and an indented '#' still marks a comment.
        line = base::RemoveCharacter(base::RemoveCharacter(line, ' '), '\r');
        Tokenizer parts(line, '=', Tokenizer::Empty::Keep);
        std::string name;
        std::string fileName;
        parts.Next(&name);
        parts.Next(&fileName);
        if (!line.empty() && !name.starts_with('#')) {
            std::u16string wideName = base::StringToWide(name);
            mFileNames[wideName] = base::StringToWide(fileName);
            // The time since minus infinity is infinite, so the first throttled play of a name is
            // not held back.
            mLastPlays.insert_or_assign(std::move(wideName), -std::numeric_limits<float>::infinity());
        }
    }
}

// Pointers that Play has returned are invalid after this.
void SoundBank::DeleteSounds() {
    mLoaded.clear();
}

Sound* SoundBank::Play(std::u16string_view name) {
    Sound* sound = FindSound(name);
    if (sound != nullptr) {
        sound->SetVolume(SoundSystem::Instance().GetSoundVolume());
        sound->Play();
    }
    return sound;
}

void SoundBank::PlayKeepVolume(std::u16string_view name) {
    // Checked before loading, or a sound first asked for while the effects are off would keep the volume 0.
    if (SoundSystem::Instance().GetSoundVolume() <= 0.0f) {
        return;
    }
    if (Sound* sound = FindSound(name)) {
        sound->Play();
    }
}

void SoundBank::PlayThrottled(std::u16string_view name, float intervalSeconds) {
    const auto lastPlay = mLastPlays.find(name);
    // With an interval of 0.5 and a last play at 3.0, a call at 3.25 is dropped and one at 3.5
    // plays.
    if (lastPlay == mLastPlays.end() || intervalSeconds > mClockSeconds - lastPlay->second) {
        return;
    }
    lastPlay->second = mClockSeconds;
    Play(name);
}

void SoundBank::Update(float seconds) {
    // A float clock that grew for hours would be too coarse for the intervals.
    constexpr float kRewindSeconds = 100.0f;
    mClockSeconds += seconds;
    if (mClockSeconds > kRewindSeconds) {
        for (auto& [name, lastPlay] : mLastPlays) {
            // Shifting the times with the clock keeps the distances: at clock 100.5 a play at
            // 100.25 becomes -0.25, still 0.25 before the new zero. Minus infinity stays as it is.
            lastPlay -= mClockSeconds;
        }
        mClockSeconds = 0.0f;
    }
}

Sound* SoundBank::FindSound(std::u16string_view name) {
    const auto listed = mFileNames.find(name);
    if (listed == mFileNames.end()) {
        return nullptr;
    }
    const auto loaded = mLoaded.find(listed->second);
    return loaded != mLoaded.end() ? loaded->second.get() : &LoadSound(listed->second);
}

Sound& SoundBank::LoadSound(const std::u16string& fileName) {
    SoundSystem& system = SoundSystem::Instance();
    std::unique_ptr<Sound>& sound = mLoaded[fileName];
    sound = system.CreateSound("data/sound/" + base::WideToString(fileName));
    // Gives PlayKeepVolume a volume to start from when no Play has set one.
    sound->SetVolume(system.GetSoundVolume());
    return *sound;
}

/*
 * Turns an XML score into voices of timed notes. Named phrases and chords are collected first;
 * then a Player walks the words of each voice, expanding phrases in place and playing chords
 * through the voice's pattern. Time is counted in steps from the start of the voice and turned
 * into seconds when a note is struck. The score lasts as long as its longest voice plus the tail.
 */
#include "Tools/Baker/Audio/Score.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Text.h"
#include "Tools/Baker/Base/Xml.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace baker {
namespace {

constexpr int kHighestMidiValue = 127;
constexpr int kSemitonesPerOctave = 12;
constexpr size_t kMostVoices = 9; // The tenth channel is for drums.
constexpr int kDeepestPhrase = 16;

std::vector<std::string> WordsOf(const Element& element) {
    // GetText gives null for an element without text, which then has no words.
    return Split(element.GetText() != nullptr ? element.GetText() : "");
}

// Gives the MIDI key: a4 is (4 + 1) * 12 + 9 = 69 and c#4 is 60 + 0 + 1 = 61, where the sharp
// counts through the length of its match. The highest, b#8, is 120, so the result stays in range
// before transposition.
int KeyOf(const std::string& note, const std::string& where) {
    static const std::regex form("([a-g])(#?)([0-8])");
    // Indexed from a, but an octave starts at c, so a and b hold the highest offsets.
    constexpr int kSemitonesFromA[] = {9, 11, 0, 2, 4, 5, 7};
    std::smatch parts;
    if (!std::regex_match(note, parts, form)) {
        Fail(where, "'" + note + "' is neither a note nor a name");
    }
    return (std::stoi(parts[3]) + 1) * kSemitonesPerOctave + kSemitonesFromA[note[0] - 'a'] +
           static_cast<int>(parts.length(2));
}

/// The phrases and chords of a score, by name.
struct Vocabulary {
    // The elements belong to the XML document, which must outlive these maps.
    std::map<std::string, const Element*> phrases;
    std::map<std::string, const Element*> chords;
};

/// Turns the words of one voice into its notes.
class Player {
public:
    Player(const Vocabulary& vocabulary, const Settings& attributes, double stepSeconds, double barSteps)
        : mVocabulary(vocabulary), mPattern(Split(attributes.Text("pattern", ""))), mStepSeconds(stepSeconds),
          mBarSteps(barSteps), mRingSteps(attributes.Number("ring", 0)),
          mTransposition(RoundToInt(attributes.Number("octave", 0)) * kSemitonesPerOctave),
          mVelocity(attributes.Number("velocity", 80)) {}

    void Play(const Element& phrase, int depth = 0) {
        const std::string where = OriginOf(phrase);
        // A phrase that names itself, directly or through others, would recurse without end. The
        // limit stops it, and also stops honest nesting deeper than 16.
        if (depth > kDeepestPhrase) {
            Fail(where, "the phrase holds itself");
        }
        for (const std::string& word : WordsOf(phrase)) {
            // Phrases are looked up before chords and chords before notes, so a phrase called c4
            // hides the note. An inner phrase shares the position and velocity of the outer one,
            // and a velocity set inside it stays in force afterwards.
            if (const auto inner = mVocabulary.phrases.find(word); inner != mVocabulary.phrases.end()) {
                Play(*inner->second, depth + 1);
            } else if (const auto chord = mVocabulary.chords.find(word); chord != mVocabulary.chords.end()) {
                PlayPattern(WordsOf(*chord->second), where);
            } else {
                PlayWord(word, {}, where);
            }
        }
    }

    double Seconds() const { return mSteps * mStepSeconds; }
    const std::vector<Note>& Notes() const { return mNotes; }

private:
    void PlayPattern(const std::vector<std::string>& chord, const std::string& where) {
        for (const std::string& word : mPattern) {
            PlayWord(word, chord, where);
        }
        // The closing bar line makes sure that the pattern fills whole bars with the chord.
        PlayWord("|", {}, where);
    }

    /// With a chord, the notes of the word are numbers of its tones.
    void PlayWord(const std::string& word, const std::vector<std::string>& chord, const std::string& where) {
        // A bar line takes no time; it checks that a whole number of bars has passed. With bars of
        // 8 steps, a line at step 12 fails and names bar 2, because 12 / 8 is cut to 1 and bars
        // count from 1.
        if (word == "|") {
            if (std::fmod(mSteps, mBarSteps) != 0) {
                Fail(where,
                     "bar " + std::to_string(static_cast<int>(mSteps / mBarSteps) + 1) + " has the wrong length");
            }
            return;
        }
        // Sets the velocity for the words that follow, until the next such word.
        if (word.starts_with('!')) {
            mVelocity = ParseNumber(word.substr(1), where);
            return;
        }
        // In c4+e4:2 both notes last two steps. A word without a colon lasts one.
        const size_t colon = word.find(':');
        const double steps = colon == std::string::npos ? 1 : ParseNumber(word.substr(colon + 1), where);
        if (steps <= 0) {
            Fail(where, "'" + word + "' has no length");
        }
        for (const std::string& note : Split(word.substr(0, colon), "+-")) {
            Strike(KeyOf(chord.empty() ? note : ToneOf(chord, note, where), where), steps);
        }
        // Moves on after all notes of the word, so that they start together.
        mSteps += steps;
    }

    static const std::string& ToneOf(const std::vector<std::string>& chord, const std::string& number,
                                     const std::string& where) {
        // Tones count from 1: in the chord c4 e4 g4, tone 2 is e4.
        const double place = ParseNumber(number, where);
        if (place < 1 || place > static_cast<double>(chord.size())) {
            Fail(where, "a chord has no tone " + number);
        }
        return chord[static_cast<size_t>(place) - 1];
    }

    void Strike(int key, double steps) {
        // A player leans on the start of a bar and eases off between the beats.
        const double accent = std::fmod(mSteps, mBarSteps) == 0 ? 1.08 : std::fmod(mSteps, 2) == 0 ? 1.0 : 0.92;
        // Ringing lengthens the note but not the step, so the next word is not delayed. A velocity
        // of 80 becomes 86 at the start of a bar, 80 on even steps and 74 on odd ones. It stays at
        // 1 or more because 0 would mean the end of a note.
        mNotes.push_back({Seconds(), (mSteps + steps + mRingSteps) * mStepSeconds,
                          std::clamp(key + mTransposition, 0, kHighestMidiValue),
                          std::clamp(RoundToInt(mVelocity * accent), 1, kHighestMidiValue)});
    }

    const Vocabulary& mVocabulary;
    std::vector<std::string> mPattern;
    double mStepSeconds;
    double mBarSteps;
    double mRingSteps;
    int mTransposition;
    double mVelocity;
    double mSteps = 0;
    std::vector<Note> mNotes;
};

Vocabulary CollectVocabulary(Element& root) {
    Vocabulary vocabulary;
    // Takes in phrases and chords at any depth. If a name occurs twice, the later element replaces
    // the earlier one.
    for (const Element* element : SubtreeOf(root)) {
        if (IsNamed(*element, "Phrase") || IsNamed(*element, "Chord")) {
            (IsNamed(*element, "Phrase") ? vocabulary.phrases
                                         : vocabulary.chords)[AttributesOf(*element).Text("name")] = element;
        }
    }
    return vocabulary;
}

} // namespace

Score ReadScore(const std::filesystem::path& path) {
    tinyxml2::XMLDocument document;
    Element& root = LoadXml(path, document);
    // Included files must be in the tree before the vocabulary is collected, or their phrases and
    // chords would not be found.
    ResolveIncludes(root, path);
    const Vocabulary vocabulary = CollectVocabulary(root);

    const Settings settings = AttributesOf(root);
    const double stepSeconds = settings.Number("step");
    const double barSteps = settings.Number("bar", 8);
    const double tailSeconds = settings.Number("tail");
    Score score = {.voices = {},
                   .fadeSeconds = tailSeconds,
                   .reverb = settings.Number("reverb", 0.4),
                   .loudness = settings.Number("loudness")};
    // Must follow the last read of the root's attributes, since those not read by then are
    // rejected.
    settings.RejectUnread();

    for (const Element* element : ChildrenOf(root)) {
        if (IsNamed(*element, "Voice")) {
            const Settings attributes = AttributesOf(*element);
            Player player(vocabulary, attributes, stepSeconds, barSteps);
            player.Play(*element);
            score.voices.push_back({attributes.Integer("program", 0, kHighestMidiValue),
                                    RoundToInt(attributes.Number("pan", 0)), player.Notes()});
            // A short voice does not cut a longer one: the latest end counts, with the tail after
            // it.
            score.seconds = std::max(score.seconds, player.Seconds() + tailSeconds);
            // The player's constructor reads some of the voice's attributes, so the check has to
            // wait until after it.
            attributes.RejectUnread();
        }
    }
    // The recording fades out over the tail, which is why the tail must be longer than 0.
    if (score.voices.empty() || score.voices.size() > kMostVoices || stepSeconds <= 0 || tailSeconds <= 0) {
        Fail(OriginOf(root), "a score needs one to nine voices, a step and a tail");
    }
    return score;
}

} // namespace baker

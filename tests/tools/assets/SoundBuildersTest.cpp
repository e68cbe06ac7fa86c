/*
 * Runs the effect and voice planners on small JSON sources in a temporary folder, carries out the
 * jobs they give, and checks the files made, the reasons for failure and the fingerprints. The
 * fixture writes each source under the same name and builds into the same folder, so builds within
 * one test share their files. The tests of the samples need no folder: they feed computed waves to
 * the functions that close a loop and look for a tone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/platform/TemporaryFolder.h"
#include "tools/assets/EffectBuilder.h"
#include "tools/assets/Files.h"
#include "tools/assets/Samples.h"
#include "tools/assets/VoiceBuilder.h"

namespace workshop {
namespace {

using testing::HasSubstr;

class SoundBuilders : public testing::Test {
protected:
    // Only plans: the jobs come back without being run, so a test can look at their fingerprints
    // alone.
    std::vector<Job> plan(Planner planner, const std::string& source) const {
        return planner(folder_.write("source.json", source));
    }

    /// Gives the reason why the source cannot be built, or nothing.
    std::string build(Planner planner, const std::string& source) const try {
        // The jobs run in order and the first that throws ends the build. The handler covers the
        // whole function, so a failure while planning gives its reason in the same way.
        for (const Job& job : plan(planner, source)) job.run(folder_.path());
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }

    Path file(const std::string& name) const { return folder_.pathOf(name); }

private:
    velkit::TemporaryFolder folder_;
};

// `lines` is raw JSON put inside an array, so it may hold several lines parted by commas. The only
// speaker known is "she".
std::string voiceTable(const std::string& lines) {
    return R"({"speakers": {"she": {"festival": "cmu_us_slt_arctic_hts"}}, "lines": [)" + lines + "]}";
}

// Both arguments are raw JSON and may hold several objects parted by commas. The one sound is a
// loop of a second that uses the part "hum" only if `layer` asks for it.
std::string recipeBook(const std::string& layer, const std::string& hum = R"({"synth": "2 sine 200"})") {
    return R"({"levels": {"low": -30}, "parts": {"hum": [)" + hum + R"(]}, "sounds": [
        {"file": "a.mp3", "level": "low", "seconds": 1, "loop": true, "layers": [)" +
           layer + "]}]}";
}

TEST_F(SoundBuilders, ALineIsHurriedALittleToFitButNeverRushed) {
    // Turns a file's size into its length: 96000 bits a second are 12000 bytes, so 24000 bytes
    // last 2 s. This holds only for a constant bit rate.
    constexpr double BytesASecond = 96000 / 8;
    // The time is pasted in as JSON, so "null" works as well as a number. The name has an
    // apostrophe and a space, and the words have double quotes, to try the quoting on the way to
    // the file.
    const auto line = [](const std::string& seconds) {
        return voiceTable(R"(["LET'S GO ", "she", )" + seconds + R"(, "Let's take the \"red\" car to the garage."])");
    };
    // Without a time to keep to, the line gets its natural length, against which the two limits
    // below are set.
    ASSERT_EQ(build(planVoices, line("null")), "");
    const double natural = file_size(file("LET'S GO ")) / BytesASecond;

    // If the line naturally lasts 2 s, it must now fit into 1.86 s, which takes about 7.5 % more
    // speed. The limit of 0.8 below would leave 1.6 s and need 25 % more, which is refused.
    ASSERT_EQ(build(planVoices, line(std::to_string(natural * 0.93))), "");
    EXPECT_LE(file_size(file("LET'S GO ")) / BytesASecond, natural * 0.93);

    EXPECT_THAT(build(planVoices, line(std::to_string(natural * 0.8))),
                AllOf(HasSubstr("\"LET'S GO \""), HasSubstr("shorten the words")));
}

TEST_F(SoundBuilders, BrokenSourcesGiveTheReason) {
    const struct {
        Planner planner;
        std::string source;
        const char* reason;
    } cases[] = {
        {planVoices, voiceTable(R"(["a.mp3", "he", 1, "Hi"])"), "unknown speaker"},
        {planVoices, voiceTable(R"(["a.mp3", "she", "Hi"])"), "a line is"},
        {planEffects, recipeBook(R"({"use": "buzz"})"), "unknown part \"buzz\""},
        {planEffects, recipeBook(R"({"use": "hum"})", R"({"use": "hum"})"), "uses itself"},
        {planEffects, recipeBook(R"({"use": "hum", "sox": "wobble 3"})"), "sox failed"},
        {planEffects, recipeBook(R"({"use": "hum", "sox": "vol 0"})"), "silent"},
        {planEffects, recipeBook(R"({"use": "hum", "sox": "trim 0 1"})"), "must run on"},
        {planEffects, recipeBook(R"({"program": 8, "notes": "c ? e"})"), "abc2midi failed"},
        // SoX makes this falling sweep as a constant.
        {planEffects, recipeBook(R"({"synth": "2 sawtooth 210/192"})"),
         R"("a.mp3": the synth "2 sawtooth 210/192" gives no tone)"},
        {planEffects, recipeBook(R"({"synth": "2 sine 440", "sox": "dcshift 0.03"})"), R"("a.mp3": the mix is offset)"},
        {planEffects, recipeBook(R"({"synth": "2 sine 25"})"), "% of the mix lies under 40 Hz"},
    };
    // A source that builds after all gives an empty reason, which holds none of these texts, so it
    // fails its case too.
    for (const auto& broken : cases) EXPECT_THAT(build(broken.planner, broken.source), HasSubstr(broken.reason));
}

TEST_F(SoundBuilders, AnEffectKeepsNothingUnderItsHighPass) {
    // A sixth of the mix lies at 12 Hz, and it is offset by 2.6 % of its level: neither is enough to refuse it.
    ASSERT_EQ(build(planEffects, recipeBook(R"({"synth": "2 sine 440"}, {"db": -7, "synth": "2 sine 12"},
                                             {"db": -34, "synth": "2 pinknoise", "sox": "vol 0 dcshift 0.5"})")),
              "");
    // A loop this short is stored as plain 16-bit PCM, which ends in its data.
    const std::string file = readFile(this->file("a.mp3"));
    // The samples begin 8 bytes after the start of the tag: four for "data" itself and four for
    // the size of the chunk.
    const std::size_t data = file.rfind("data") + 8;
    Samples sound((file.size() - data) / 2);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::int16_t sample;
        file.copy(reinterpret_cast<char*>(&sample), 2, data + 2 * i);
        // Brings the 16-bit range to -1 up to just under 1: -32768 becomes -1 and 16384 becomes
        // 0.5.
        sound[i] = sample / 32768.0f;
    }
    EXPECT_LT(shareUnder(sound, 20), 0.01);
    EXPECT_LT(offsetOf(sound), 0.005);
}

TEST_F(SoundBuilders, AChangedPartOutdatesOnlyTheSoundsThatUseIt) {
    // Compares the sound's fingerprint with "hum" at 200 Hz and at 300 Hz. The layer stays the
    // same, so a difference can only come through the part. No job is run.
    const auto isOutdated = [this](const std::string& layer) {
        return plan(planEffects, recipeBook(layer)).at(0).fingerprint !=
               plan(planEffects, recipeBook(layer, R"({"synth": "2 sine 300"})")).at(0).fingerprint;
    };
    EXPECT_TRUE(isOutdated(R"({"use": "hum"})"));
    EXPECT_FALSE(isOutdated(R"({"synth": "2 pinknoise"})"));
}

TEST(Samples, ALoopHasNoStepOrSwellAtItsSeam) {
    // The first tone fits the loop; the second would end a quarter of a wave out of step.
    for (const double hertz : {100.0, 100.25}) {
        // The angle from one sample to the next. It is also the most by which neighbouring samples
        // of a cosine of height 1 can differ, so it serves as the limit below.
        const double turn = 2 * std::numbers::pi * hertz / SampleRate;
        Samples loop(samplesIn(2));
        for (std::size_t i = 0; i < loop.size(); ++i) loop[i] = std::cos(turn * i);

        closeLoop(loop, 1);

        ASSERT_EQ(loop.size(), samplesIn(1));
        // The cosine begins at 1, so a first sample near 0 shows that the loop was made to start
        // where the wave crosses zero.
        EXPECT_NEAR(loop.front(), 0, turn);
        // The remainder pairs the last sample with the first, so the seam is held to the same
        // largest step as the rest of the loop.
        for (std::size_t i = 0; i < loop.size(); ++i)
            ASSERT_NEAR(loop[i], loop[(i + 1) % loop.size()], turn * 1.1) << hertz << " Hz, sample " << i;
    }
}

TEST(Samples, AToneIsToldFromAConstantAKnockAndNoise) {
    // Samples `wave`, a function of the time in seconds, at the rate of the mix.
    const auto made = [](double seconds, auto wave) {
        Samples sound(samplesIn(seconds));
        for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = wave(static_cast<double>(i) / SampleRate);
        return sound;
    };
    constexpr double Turn = 2 * std::numbers::pi;
    // The state of a simple number generator that wraps at 32 bits. Its fixed start gives the same
    // noise in each run, and dividing by 2^32 and taking off 0.5 brings it to between -0.5 and
    // 0.5.
    unsigned noise = 1;
    const struct {
        const char* what;
        Samples sound;
        double lowest, highest;
        bool isTone;
    } cases[] = {
        {"a sine", made(0.3, [](double t) { return std::sin(Turn * 200 * t); }), 200, 200, true},
        {"a falling sweep",
         made(0.6,
              [](double t) {
                  // The phase of a tone that falls evenly in pitch from 240 to 70 Hz, which is the
                  // integral of its frequency. Halfway, at 0.3 s, it is at about 130 Hz, the
                  // geometric mean of the two.
                  return std::sin(Turn * 240 * 0.6 * (1 - std::pow(70.0 / 240, t / 0.6)) / std::log(240.0 / 70));
              }),
         70, 240, true},
        {"a telephone's two tones",
         made(0.1, [](double t) { return std::sin(Turn * 852 * t) + std::sin(Turn * 1209 * t); }), 852, 852, true},
        {"a constant", made(0.3, [](double) { return -1.0; }), 192, 210, false},
        {"a knock", made(0.1, [](double t) { return std::exp(-t * 400) * std::sin(Turn * 560 * t); }), 192, 210, false},
        {"noise", made(0.3, [&](double) { return (noise = noise * 1664525 + 1013904223) / 4294967296.0 - 0.5; }), 100,
         1000, false},
    };
    for (const auto& sound : cases)
        EXPECT_EQ(hasTone(sound.sound, sound.lowest, sound.highest), sound.isTone) << sound.what;
}

}  // namespace
}  // namespace workshop

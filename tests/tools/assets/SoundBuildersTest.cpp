#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/platform/TemporaryFolder.h"
#include "tools/assets/EffectBuilder.h"
#include "tools/assets/Samples.h"
#include "tools/assets/VoiceBuilder.h"

namespace workshop {
namespace {

using testing::HasSubstr;

class SoundBuilders : public testing::Test {
protected:
    std::vector<Job> plan(Planner planner, const std::string& source) const {
        return planner(folder_.write("source.json", source));
    }

    /// Gives the reason why the source cannot be built, or nothing.
    std::string build(Planner planner, const std::string& source) const try {
        for (const Job& job : plan(planner, source)) job.run(folder_.path());
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }

    Path file(const std::string& name) const { return folder_.pathOf(name); }

private:
    velkit::TemporaryFolder folder_;
};

std::string voiceTable(const std::string& lines) {
    return R"({"speakers": {"she": {"festival": "cmu_us_slt_arctic_hts"}}, "lines": [)" + lines + "]}";
}

std::string recipeBook(const std::string& layer, const std::string& hum = R"({"synth": "2 sine 200"})") {
    return R"({"levels": {"low": -30}, "parts": {"hum": [)" + hum + R"(]}, "sounds": [
        {"file": "a.mp3", "level": "low", "seconds": 1, "loop": true, "layers": [)" +
           layer + "]}]}";
}

TEST_F(SoundBuilders, ALineIsHurriedALittleToFitButNeverRushed) {
    constexpr double BytesASecond = 96000 / 8;
    const auto line = [](const std::string& seconds) {
        return voiceTable(R"(["LET'S GO ", "she", )" + seconds + R"(, "Let's take the \"red\" car to the garage."])");
    };
    ASSERT_EQ(build(planVoices, line("null")), "");
    const double natural = file_size(file("LET'S GO ")) / BytesASecond;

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
    };
    for (const auto& broken : cases) EXPECT_THAT(build(broken.planner, broken.source), HasSubstr(broken.reason));
}

TEST_F(SoundBuilders, AChangedPartOutdatesOnlyTheSoundsThatUseIt) {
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
        const double turn = 2 * std::numbers::pi * hertz / SampleRate;
        Samples loop(samplesIn(2));
        for (std::size_t i = 0; i < loop.size(); ++i) loop[i] = std::cos(turn * i);

        closeLoop(loop, 1);

        ASSERT_EQ(loop.size(), samplesIn(1));
        EXPECT_NEAR(loop.front(), 0, turn);
        for (std::size_t i = 0; i < loop.size(); ++i)
            ASSERT_NEAR(loop[i], loop[(i + 1) % loop.size()], turn * 1.1) << hertz << " Hz, sample " << i;
    }
}

}  // namespace
}  // namespace workshop

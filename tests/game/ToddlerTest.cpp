// Every level in a small child's hands.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "shell/Navigation.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

constexpr double Patience = 3600;

struct Toddler : GameTest, testing::WithParamInterface<int> {
    /// Voice lines that were stopped on their own, rather than along with every other sound or by the child's touch.
    /// No line cuts another: it waits for its turn.
    std::vector<std::string> linesCutShort() const {
        std::set<std::string> spoken;
        const auto table = nlohmann::json::parse(std::ifstream(VOICE_LINES));
        for (const auto& line : table["lines"]) spoken.insert(line[0].get<std::string>());

        std::vector<std::string> cut;
        for (const replay::TraceLine& line : game->trace()) {
            const auto explainsIt = [&](const replay::TraceLine& other) {
                const bool isSilencedToo = other.event == "stop" && !spoken.contains(other.detail);
                const bool isTouch = other.event == "sound" && other.detail == "Tap button.mp3";
                return other.seconds == line.seconds && (isSilencedToo || isTouch);
            };
            if (line.event == "stop" && spoken.contains(line.detail) &&
                std::ranges::none_of(game->trace(), explainsIt)) {
                cut.push_back(line.text());
            }
        }
        return cut;
    }

    /// A level may stop every sound a second after its big burst, which must have ended by then. A burst that a new
    /// one replaces is not cut: the new one sounds in its place.
    std::vector<std::string> burstsCutShort() const {
        std::vector<std::string> cut;
        for (const replay::TraceLine& line : game->trace()) {
            const auto replacesIt = [&](const replay::TraceLine& other) {
                return other.event == "sound" && other.detail == line.detail && other.seconds == line.seconds;
            };
            if (line.event == "stop" && line.detail.starts_with("particle") &&
                std::ranges::none_of(game->trace(), replacesIt)) {
                cut.push_back(line.detail);
            }
        }
        return cut;
    }
};

TEST_P(Toddler, FinishesTheLevelOnEveryScreenClass) {
    std::uint32_t seed = 0;
    // The last is a tablet's, which loads the sharp set of pictures.
    for (const Size frame : {Size{1024, 768}, Size{960, 640}, WidePhone, Size{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame.width << "x" << frame.height);
        relaunch({.frame = frame, .seed = ++seed});
        ASSERT_TRUE(game->level(GetParam()));
        ASSERT_TRUE(game->toddler(Patience));
        game->wait(2);
        EXPECT_TRUE(replay::canBeSeen(*replay::closingButton()));
        EXPECT_THAT(game->details("missing"), IsEmpty());
        EXPECT_THAT(linesCutShort(), IsEmpty());
        EXPECT_THAT(burstsCutShort(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Toddler, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

}  // namespace

/*
 * Runs particle systems from small recipe files and judges them by the number of living particles,
 * the pixels of a shot, or the names collected in missing. A test builds a recipe with fileWith()
 * and hands it to start(), which writes the file before creating the system from it; wait() then
 * moves time on. The last test takes the packaged recipes instead.
 */
#include <filesystem>

#include "GraphicsTest.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Assets.h"

namespace velkit {
namespace {

class ParticleSystemTest : public GraphicsTest {
protected:
    ParticleSystemTest() { picture("dot.png", 8, 8, White); }

    /// An emitter of dots with the given further keys.
    static std::string fileWith(std::initializer_list<std::pair<std::string, std::string>> keys) {
        std::string text = "<plist><array><dict><key>picture</key><string>dot.png</string>";
        for (const auto& [key, value] : keys) {
            text += "<key>" + key + "</key>" + (value == "true" ? "<true/>" : "<string>" + value + "</string>");
        }
        return text + "</dict></array></plist>";
    }

    Ref<ParticleSystem> start(const std::string& content, const std::string& name = "test.plist") {
        assets.write(name, content);
        return put(ParticleSystem::create(name));
    }
};

TEST_F(ParticleSystemTest, StopLetsTheLivingFinishAndRestartBeginsAfresh) {
    const auto system = start(fileWith({{"rate", "10"}, {"life", "2"}}));
    // Ten births a second with a life of 2 s keep 20 alive. The extra 0.05 s stays clear of the
    // moments of birth and death: at 3.05 those born from 1.1 to 3.0 live, and a second later only
    // those from 2.1 to 3.0.
    wait(3.05);
    EXPECT_EQ(system->particleCount(), 20u);
    system->stop();
    wait(1);
    EXPECT_EQ(system->particleCount(), 10u);
    wait(1.1);
    EXPECT_EQ(system->particleCount(), 0u);
    system->restart();
    wait(0.45);
    EXPECT_EQ(system->particleCount(), 5u);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheSystemsMirrorAndScaleAndTrailOnlyIfAsked) {
    const auto flying = [](const std::string& key, const std::string& value, const std::string& color) {
        return fileWith({{"burst", "1"},
                         {"life", "9"},
                         {"heading", "-90"},
                         {"speed", "10"},
                         {"size", "4"},
                         {"colors", color},
                         {key, value}});
    };
    // Both recipes go to the same file name, so the first system must have taken in its red one
    // before the second is written.
    const auto systems = {start(flying("trails", "true", "ff0000")), start(flying("drag", "0", "00ff00"))};
    for (const auto& system : systems) system->setScale(-3, 3);
    wait(0.5);
    for (const auto& system : systems) system->setY(20);
    wait(0.5);
    shoot();
    // Mirrored, the flight goes right by 10 x 3 units in the second, to x = 80, and the size of 4
    // x 3 reaches from 74 to 86. The trailing red particle stays at the height of its birth, 50,
    // while the green one goes down to 20 with its system.
    EXPECT_THAT(colorAt({84, 54}), LooksLike(Red));
    EXPECT_THAT(colorAt({84, 24}), LooksLike(Green));
    EXPECT_THAT(colorAt({70, 50}), LooksLike(Black));
}

TEST_F(ParticleSystemTest, ADamagedFileIsReportedAndEmitsNothing) {
    const std::string sound = fileWith({{"rate", "10"}});
    // One bad value or unknown key must void the whole recipe. The cut of 12 characters ends the
    // text inside the closing array tag, after a complete emitter.
    const std::string contents[] = {"",
                                    "\x01garbled<",
                                    sound.substr(0, sound.size() - 12),
                                    fileWith({{"rate", "fast"}}),
                                    fileWith({{"rate", "1e30"}}),
                                    fileWith({{"rate", "10"}, {"life", "0"}}),
                                    fileWith({{"rate", "10"}, {"colors", ""}}),
                                    fileWith({{"rate", "10"}, {"raet", "1"}})};
    for (const std::string& content : contents) {
        // Each report makes missing longer and so gives the next file a fresh name, which is why
        // an unreported file ends the test.
        const std::string name = std::to_string(missing.size()) + ".plist";
        const auto system = start(content, name);
        wait(0.5);
        EXPECT_EQ(system->particleCount(), 0u) << content;
        ASSERT_THAT(missing, testing::Contains(name)) << content;
    }
}

TEST_F(ParticleSystemTest, EveryPackagedFileEmitsAndOnlyTheRewardsEndByThemselves) {
    Assets::setRoot(packagedAssets());
    std::vector<std::string> ended;
    for (const auto& entry : std::filesystem::directory_iterator(packagedAssets())) {
        if (entry.path().extension() != ".plist") continue;
        const auto system = put(ParticleSystem::create(entry.path().filename()));
        wait(0.3);
        EXPECT_GT(system->particleCount(), 0u) << entry.path();
        wait(3.5);
        if (!system->isEmitting() && system->particleCount() == 0) ended.push_back(entry.path().stem());
    }
    EXPECT_THAT(ended, testing::UnorderedElementsAre("dressParticle", "eventPartical1", "PhaseCompleteParticle"));
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace velkit

/*
 * Builds particle settings as property lists, lets the emitter run and checks counts, positions
 * and clean-up. The helpers return fragments of XML that withSettings() joins after the picture,
 * so each test names just the settings it cares about. Time passes through steps() at 60 to the
 * second.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/FileFormatTest.h"

namespace veltrow {
namespace {

class ParticleSystemTest : public FileFormatTest {
protected:
    std::string withSettings(const std::string& settings) {
        return write("<plist><dict><key>picture</key><string>PICTURE</string>" + settings +
                     "</dict></plist>");
    }
    static std::string number(const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><real>" + value + "</real>";
    }
    // Gives a pair of equal values, so that nothing is left to chance and a test can expect exact
    // numbers.
    static std::string both(const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><array>" + repeated(2, "<real>" + value + "</real>") + "</array>";
    }

    /// The middle of everything drawn, in the scene.
    static Vec2 drawnAt() {
        const auto vertices = engine().buildFrame().vertices();
        Vec2 sum;
        for (const Vertex& vertex : vertices) {
            // Vertices count y from the top and the scene from the bottom, so y is turned over
            // with the stage's height.
            sum += {vertex.position.x, stage().size().height - vertex.position.y};
        }
        // At least one vertex must have been drawn, or this divides by zero.
        return sum / static_cast<float>(vertices.size());
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenLetsGoOfEverythingAndLeavesRandAlone) {
    std::srand(1);
    const int firstDraw = std::rand();
    // Seeding again restarts the sequence, so the last check fails if the particle system has
    // called rand() in between.
    std::srand(1);
    auto& system = scene().add<ParticleSystem>(
        withSettings(number("burst", "5") + number("rate", "21") + number("duration", "0.5")));

    steps(45);
    // The burst gives 5 and half a second at 21 a second gives 10.5, of which 10 are whole, so 15.
    // Emission stopped at step 30, and none has died by step 45.
    EXPECT_EQ(system.particleCount(), 15);
    steps(50);
    EXPECT_TRUE(system.isFinished());
    EXPECT_TRUE(engine().buildFrame().vertices().empty());
    engine().purgeCaches();
    // The system is still in the scene but must have given up its texture, or the purge could not
    // remove it.
    EXPECT_EQ(textures().count(), 0);
    EXPECT_EQ(std::rand(), firstDraw);
}

TEST_F(ParticleSystemTest, ParticlesScaleWithTheEmitterAndStayBehindUnlessTheyFollow) {
    for (const auto& [follow, x] : {std::pair{"<false/>", 100.0f}, {"<true/>", 300.0f}}) {
        auto& system =
            scene().add<ParticleSystem>(withSettings(number("burst", "1") + both("angle", "90") +
                                                     both("speed", "100") + "<key>follow</key>" + follow));
        system.setPosition({100, 200});
        system.setScale(2);
        steps(30);
        system.setX(300);
        // Half a second at speed 100 and scale 2 is 100 units, straight up from y 200 to 300. The
        // later move to x 300 carries along just the particles that follow.
        EXPECT_LT(distance(drawnAt(), {x, 300}), 0.1) << follow;
        // Otherwise the next round's average would include these particles.
        system.removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AWarmedUpFloodIsThereAtOnceAndCapped) {
    // Two seconds at 5000 a second ask for 10,000 particles before the first step.
    auto& system = scene().add<ParticleSystem>(withSettings(number("rate", "5000") + number("warmUp", "2")));
    steps(1);
    EXPECT_GT(system.particleCount(), ParticleSettings::kMaxParticles / 2);
    EXPECT_LE(system.particleCount(), ParticleSettings::kMaxParticles);
}

TEST_F(ParticleSystemTest, AMalformedFileLogsOneLineAndEmitsNothing) {
    for (const std::string& file : {
             write("<plist><dict>"),
             write("<plist><array/></plist>"),
             write("<plist>" + repeated(100000, "<array>") + repeated(100000, "</array>") + "</plist>"),
             withSettings("<key>burst</key>"),
             withSettings(number("burst", "999999")),
             withSettings(number("rate", "nan")),
             withSettings(number("rate", "12 a second")),
             withSettings(number("warmUp", "99999")),
             withSettings(both("life", "0")),
             withSettings(both("opacity", "300")),
             withSettings("<key>colours</key><array/>"),
         }) {
        const auto& system = scene().add<ParticleSystem>(file);
        // Checked before any step: a refused file leaves the system finished from the start.
        EXPECT_TRUE(system.isFinished()) << file;
        steps(1);
        expectProblem(file);
    }
}

} // namespace
} // namespace veltrow

/*
 * Checks sound by what really comes out: SDL's disk driver writes the output to a file, and the
 * tests measure the silence in it. A test calls start first, then plays something, and listen
 * steps the engine until a fresh second has been written. Without a device, only the list of loops
 * and the logged events can be checked.
 */
#include "engine/Engine.h"
#include "support/Shell.h"
#include "support/StrictTest.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace veltrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Listens through the sound driver that writes to a file.
class AudioTest : public StrictTest {
protected:
    // Counts both channels, whose samples alternate, so all lengths here are in single samples and
    // not in stereo pairs.
    static constexpr std::size_t kSamplesPerSecond = 2 * 44100;
    // Quieter samples count as silence. A sine wave crosses zero all the time, which is why the
    // tests allow 0.001 seconds, or 88 samples.
    static constexpr int kAudible = 500;

    void start(const char* driver) {
        // A fifth of a second of tone, which is not a whole number of MP3 frames.
        ASSERT_EQ(runShell("sox -n -r 44100 -b 16 -t wav " + folder.file("tone.wav") +
                           " synth 0.2 sine 440 vol 0.5 && lame --quiet " + folder.file("tone.wav") + " " +
                           folder.file("tone.mp3"))
                      .status,
                  0);
        // SDL reads these variables when it opens the sound, so they must be set before the engine
        // exists. That is why the engine is optional and made here.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", folder.file("heard.raw").c_str(), 1);
        engine_.emplace(EngineSettings{.resources = folder.path(), .sound = Audio::Output::Device});
    }

    /// A second of output, after time enough for whatever was asked to take effect.
    std::vector<short> listen() {
        const std::size_t bytes = kSamplesPerSecond * sizeof(short);
        // Skips half a second beyond what is already written, so that sound from before the
        // request does not count.
        const std::size_t from = folder.read("heard.raw").size() + bytes / 2;
        std::string heard;
        // Ends only once the file has grown enough, so callers first assert that there is a
        // device.
        while ((heard = folder.read("heard.raw")).size() < from + bytes) {
            engine_->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<short> samples(kSamplesPerSecond);
        std::memcpy(samples.data(), heard.data() + from, bytes);
        return samples;
    }

    /// In seconds.
    static double longestSilence(const std::vector<short>& samples) {
        int longest = 0;
        int run = 0;
        for (const short sample : samples) {
            // An audible sample starts the count again. A wholly silent second gives exactly 1,
            // which the tests compare without tolerance.
            run = std::abs(sample) < kAudible ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return static_cast<double>(longest) / kSamplesPerSecond;
    }

private:
    std::optional<Engine> engine_;
};

TEST_F(AudioTest, ALoopIsHeardWithoutASeamUntilItIsStopped) {
    start("disk");
    ASSERT_TRUE(audio().hasDevice());
    // If the stopped loop started once its decoding was done, it would still be heard in the
    // silent second at the end.
    audio().stopEffect(audio().playEffect("tone.mp3", true)); // Still being decoded.
    const EffectId loop = audio().playEffect("tone.mp3", true);
    EXPECT_LT(longestSilence(listen()), 0.001);

    audio().stopEffect(loop);
    EXPECT_EQ(longestSilence(listen()), 1);
}

TEST_F(AudioTest, MusicHasNoSeamAndStaysMutedAcrossTracks) {
    start("disk");
    ASSERT_TRUE(audio().hasDevice());
    audio().playMusic("tone.mp3");
    // Must leave the music alone, since it is not an effect.
    audio().stopAllEffects();
    EXPECT_LT(longestSilence(listen()), 0.001);

    audio().setMusicVolume(0);
    audio().playMusic("tone.wav");
    EXPECT_EQ(longestSilence(listen()), 1);
}

TEST_F(AudioTest, AMalformedSoundIsReportedOnce) {
    start("disk");
    ASSERT_TRUE(audio().hasDevice());
    folder.write("noise.mp3", "not a sound at all");
    audio().playEffect("noise.mp3");
    audio().playEffect("noise.mp3", true);
    // Gives the decoding time to fail. Two plays must produce a single report.
    listen();
    expectProblem("noise.mp3");
}

TEST_F(AudioTest, WithoutADeviceTheBooksAreStillKept) {
    // SDL knows no driver by this name, so opening the device fails.
    start("no such driver");
    ASSERT_FALSE(audio().hasDevice());
    const EffectId first = audio().playEffect("tone.mp3", true);
    audio().playEffect("tone.mp3", true);
    // One of two equal loops is left. Pausing takes it off the list and resuming puts it back.
    audio().stopEffect(first);
    audio().pauseAllEffects();
    EXPECT_THAT(audio().loops(), IsEmpty());
    audio().resumeAllEffects();
    EXPECT_THAT(audio().loops(), ElementsAre("tone.mp3"));

    audio().playMusic("tone.wav");
    // Asking for the track that is already playing must not start it again, hence one event.
    audio().playMusic("tone.wav");
    EXPECT_EQ(events.count("sound", "tone.wav"), 1);

    EXPECT_EQ(audio().playEffect("absent.mp3", true), 0);
    expectProblem("absent.mp3");
    EXPECT_EQ(events.count("missing", "absent.mp3"), 1);
}

} // namespace
} // namespace veltrow

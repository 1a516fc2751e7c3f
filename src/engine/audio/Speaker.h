#pragma once

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrow {

/// The sound device behind Audio. Effects are decoded once, off the main thread; the music is streamed.
class Speaker {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<Speaker> open();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void play(EffectId id, const std::string& path, bool loop);
    void stop(EffectId id);
    void stopAll();
    void setPaused(bool paused);

    void playMusic(const std::string& path);
    void stopMusic();
    void setMusicVolume(float volume);

    void update();

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    struct Clip {
        std::future<Chunk> decoding;
        Chunk samples{nullptr, Mix_FreeChunk};
    };

    /// An effect that waits for its clip.
    struct Cue {
        EffectId id;
        std::string path;
        bool loop;
        bool paused = false;
    };

    Speaker();
    /// True when the cue is done with: it has started, or never can.
    bool tryToStart(const Cue& cue);

    std::unordered_map<std::string, Clip> clips_;
    std::vector<Cue> cues_;
    std::vector<EffectId> channels_; ///< The effect that each channel played last.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

} // namespace veltrow

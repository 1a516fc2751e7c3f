#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltrow {

class Speaker;

/// Names one playing of an effect. Never 0, so 0 can stand for "nothing played".
using EffectId = int;

/// Plays sound effects and one music track. Without a sound device it keeps the same books in silence.
class Audio {
public:
    enum class Output { Device, Silent };

    explicit Audio(Output output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Returns 0 when the file is missing.
    EffectId playEffect(const std::string& name, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Loops `name` in place of the current track. The track that already plays just goes on.
    void playMusic(const std::string& name);
    void stopMusic();
    /// From 0 to 1. The volume outlasts the track.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// The track that plays, by the name it was asked for; empty for none.
    const std::string& music() const { return music_; }
    /// The looped effects that play and are not paused, oldest first.
    std::vector<std::string> loops() const;
    bool hasDevice() const { return speaker_ != nullptr; }

    /// Called once a frame: starts the effects that have finished decoding.
    void update();

private:
    struct Loop {
        EffectId id;
        std::string name;
        bool paused = false;
    };

    void setEffectsPaused(bool paused);

    std::unique_ptr<Speaker> speaker_;
    std::vector<Loop> loops_;
    EffectId lastId_ = 0;
    std::string music_;
    float musicVolume_ = 1;
};

/// The running engine's audio player.
Audio& audio();

} // namespace veltrow

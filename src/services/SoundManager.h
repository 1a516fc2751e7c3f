#pragma once

#include <string>
#include <vector>

namespace veltrow {

/// Plays effects and music under one mute switch. Muted music plays on at volume 0.
class SoundManager {
public:
    static SoundManager& getInstance();

    bool getSoundFlag() const { return soundFlag_; }
    /// Only stores the switch; `stopSound` and `playSound` act on it.
    void setSoundFlag(bool on) { soundFlag_ = on; }
    /// Mutes, and saves that.
    void stopSound();
    /// Unmutes, and saves that. Loops that muting stopped stay stopped.
    void playSound();

    /// Returns the effect's id, or 0 while muted.
    int playEffect(const std::string& name);
    void stopEffect(int id);
    /// Plays unless the interval of an earlier call, for whatever sound, is still running.
    void playTimeEffect(const std::string& name, float seconds);
    void playLoopEffect(const std::string& name);
    /// Stops the oldest loop of that name.
    void stopLoopEffect(const std::string& name);
    void stopAllLoopEffect();
    void stopAllEffect();
    void pauseAllEffect();
    void resumeAllEffect();

    void playBgSound(const std::string& name);
    void stopBgSound();
    /// Turn the music down for a video, and up again.
    void stopBgSoundAD();
    void playBgSoundAD();

    /// The button bar's click.
    void playClickTool() { playEffect("click_btn.mp3"); }
    /// The soft tap of every other button.
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    /// A tool comes in.
    void playAddTool() { playEffect("daojuchuxian.mp3"); }
    /// A bubble rises.
    void playMaoPao() { playEffect("maopao.mp3"); }
    /// A popup opens.
    void playCaiDan() { playEffect("caidanchu.mp3"); }
    void playError() { playEffect("cuowutishi.mp3"); }

private:
    struct LOOPEFFECT {
        std::string name;
        int soundId = 0;
    };

    std::vector<LOOPEFFECT> loops_;
    bool isBusy_ = false;
    bool soundFlag_ = true;
};

} // namespace veltrow

/*
 * Sends effects and music to the audio engine under one mute flag. While the flag is off, new
 * effects are not started, but music keeps running at volume 0, so unmuting only has to raise the
 * volume. Looping effects are kept in a list with their ids, which lets a caller stop them by
 * name.
 */
#include "services/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "services/LocalManager.h"

#include <algorithm>

namespace veltrow {

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

void SoundManager::stopSound() {
    soundFlag_ = false;
    stopAllEffect();
    audio().setMusicVolume(0);
    LocalManager::getInstance().writeLocal_Sound();
}

void SoundManager::playSound() {
    soundFlag_ = true;
    audio().setMusicVolume(1);
    LocalManager::getInstance().writeLocal_Sound();
}

int SoundManager::playEffect(const std::string& name) {
    return soundFlag_ ? audio().playEffect(name) : 0;
}

void SoundManager::stopEffect(int id) {
    // 0 is what `playEffect` returns while muted, so a caller can pass its result on unchecked.
    if (id != 0 && soundFlag_) {
        audio().stopEffect(id);
    }
}

void SoundManager::playTimeEffect(const std::string& name, float seconds) {
    if (isBusy_) {
        return;
    }
    // Set even while muted, so the interval also runs when nothing is heard.
    isBusy_ = true;
    playEffect(name);
    stage().scene().after(seconds, [this] { isBusy_ = false; });
}

void SoundManager::playLoopEffect(const std::string& name) {
    if (soundFlag_) {
        loops_.push_back({name, audio().playEffect(name, true)});
    }
}

void SoundManager::stopLoopEffect(const std::string& name) {
    // New loops go to the back, so the first match is the oldest. A name started twice needs two
    // calls to fall silent.
    const auto loop = std::ranges::find(loops_, name, &LOOPEFFECT::name);
    if (loop != loops_.end()) {
        audio().stopEffect(loop->soundId);
        loops_.erase(loop);
    }
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loops_) {
        audio().stopEffect(loop.soundId);
    }
    loops_.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::pauseAllEffect() {
    audio().pauseAllEffects();
}

void SoundManager::resumeAllEffect() {
    if (soundFlag_) {
        audio().resumeAllEffects();
    }
}

void SoundManager::playBgSound(const std::string& name) {
    // The volume goes first, so that a muted game never lets the first notes out.
    if (!soundFlag_) {
        audio().setMusicVolume(0);
    }
    audio().playMusic(name);
}

void SoundManager::stopBgSound() {
    audio().stopMusic();
}

void SoundManager::stopBgSoundAD() {
    // The flag and the save stay untouched, so `playBgSoundAD` can tell afterwards whether the
    // volume should come back.
    if (soundFlag_) {
        audio().setMusicVolume(0);
    }
}

void SoundManager::playBgSoundAD() {
    if (soundFlag_) {
        audio().setMusicVolume(1);
    }
}

} // namespace veltrow

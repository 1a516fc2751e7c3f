/*
 * Keeps the record of looped effects, the current track and the music volume, and forwards each
 * request to a Speaker when one is open. Names are resolved and traced before the device is
 * consulted, so a silent run gives the same ids, traces and lists as one with sound.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/audio/Speaker.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace veltrow {

namespace {

/// The path of a sound that is about to play, or nothing when its file is missing.
std::optional<std::string> announce(const std::string& name) {
    auto path = files().resolve(name);
    if (path) {
        trace("sound", name);
    } else {
        logMissing("missing sound", name);
    }
    return path;
}

} // namespace

Audio::Audio(Output output) : speaker_(output == Output::Device ? Speaker::open() : nullptr) {
    if (output == Output::Device && !speaker_) {
        logInfo("no sound device; playing in silence");
    }
}

// Defined here because the unique_ptr needs the complete Speaker type to delete it.
Audio::~Audio() = default;

EffectId Audio::playEffect(const std::string& name, bool loop) {
    const auto path = announce(name);
    if (!path) {
        return 0;
    }
    const EffectId id = ++lastId_;
    // Only loops are recorded: they last until they are stopped, while nothing here learns when a
    // one-shot ends.
    if (loop) {
        loops_.push_back({id, name});
    }
    if (speaker_) {
        speaker_->play(id, *path, loop);
    }
    return id;
}

void Audio::stopEffect(EffectId id) {
    std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
    if (speaker_) {
        speaker_->stop(id);
    }
}

void Audio::stopAllEffects() {
    loops_.clear();
    if (speaker_) {
        speaker_->stopAll();
    }
}

void Audio::pauseAllEffects() {
    setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    setEffectsPaused(false);
}

void Audio::setEffectsPaused(bool paused) {
    // This marks the loops that exist now; one started afterwards is listed as playing.
    for (Loop& loop : loops_) {
        loop.paused = paused;
    }
    if (speaker_) {
        speaker_->setPaused(paused);
    }
}

void Audio::playMusic(const std::string& name) {
    if (name == music_) {
        return;
    }
    // A missing file leaves the current track and its name untouched.
    const auto path = announce(name);
    if (!path) {
        return;
    }
    music_ = name;
    if (speaker_) {
        speaker_->playMusic(*path);
    }
}

void Audio::stopMusic() {
    // Clearing the name lets playMusic start the same track again, which it would otherwise skip
    // as already playing.
    music_.clear();
    if (speaker_) {
        speaker_->stopMusic();
    }
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (speaker_) {
        speaker_->setMusicVolume(musicVolume_);
    }
}

std::vector<std::string> Audio::loops() const {
    std::vector<std::string> names;
    for (const Loop& loop : loops_) {
        if (!loop.paused) {
            names.push_back(loop.name);
        }
    }
    return names;
}

void Audio::update() {
    if (speaker_) {
        speaker_->update();
    }
}

} // namespace veltrow

/*
 * Plays effects and music through SDL_mixer. The first play of a path starts a thread that decodes
 * it, and the cue waits in cues_ until a call to update finds the samples ready; later plays reuse
 * the clip. The mutex covers only the loading of files, so clips_, cues_ and channels_ must stay
 * on one thread.
 */
#include "engine/audio/Speaker.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace veltrow {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;

/// The mixer's decoders share state, so only one file is opened at a time.
std::mutex decoderMutex;

} // namespace

std::unique_ptr<Speaker> Speaker::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : channels_(kChannels) {
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
}

Speaker::~Speaker() {
    stopAll();
    stopMusic();
    // Chunks have to be freed before the mixer closes. Clearing also waits for unfinished
    // decoding, because a future from std::async blocks in its destructor.
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(EffectId id, const std::string& path, bool loop) {
    if (!clips_.contains(path)) {
        // The path is copied into the task, which may outlive this call.
        clips_[path].decoding = std::async(std::launch::async, [path] {
            const std::scoped_lock lock(decoderMutex);
            Chunk samples(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), kCloseSource), Mix_FreeChunk);
            SDL_TLSCleanup(); // SDL frees its error text only on threads of its own.
            return samples;
        });
    }
    Cue cue{id, path, loop};
    if (!tryToStart(cue)) {
        cues_.push_back(std::move(cue));
    }
}

void Speaker::update() {
    // Paused cues are not even tried, so they keep their place until they are resumed.
    std::erase_if(cues_, [this](const Cue& cue) { return !cue.paused && tryToStart(cue); });
}

bool Speaker::tryToStart(const Cue& cue) {
    Clip& clip = clips_[cue.path];
    // The future is valid until get() takes its result, which can happen only once. Waiting zero
    // seconds just polls, so the caller never blocks on decoding.
    if (clip.decoding.valid()) {
        if (clip.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        clip.samples = clip.decoding.get();
        // The empty clip stays in the map, so a malformed file is decoded and logged once, and
        // later plays of it are dropped quietly.
        if (!clip.samples) {
            logMissing("malformed sound", cue.path);
        }
    }
    if (!clip.samples) {
        return true;
    }
    // With every channel busy one more one-shot would not be heard anyway, but a loop must still start.
    const int channel = Mix_PlayChannel(kEveryChannel, clip.samples.get(), cue.loop ? kForever : 0);
    if (channel < 0) {
        return !cue.loop;
    }
    channels_[static_cast<size_t>(channel)] = cue.id;
    return true;
}

void Speaker::stop(EffectId id) {
    std::erase_if(cues_, [id](const Cue& cue) { return cue.id == id; });
    // A channel keeps its last id after the effect ends, until another effect takes the channel.
    // Halting one that has already finished does no harm.
    if (const auto channel = std::ranges::find(channels_, id); channel != channels_.end()) {
        Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
    }
}

void Speaker::stopAll() {
    cues_.clear();
    Mix_HaltChannel(kEveryChannel);
}

void Speaker::setPaused(bool paused) {
    // Mix_Pause reaches only channels that are already playing, so waiting cues carry a flag of
    // their own.
    for (Cue& cue : cues_) {
        cue.paused = paused;
    }
    if (paused) {
        Mix_Pause(kEveryChannel);
    } else {
        Mix_Resume(kEveryChannel);
    }
}

void Speaker::playMusic(const std::string& path) {
    // The old track ends first, so a file that fails to load leaves silence.
    stopMusic();
    const std::scoped_lock lock(decoderMutex);
    music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), kCloseSource));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
        logMissing("malformed sound", path);
    }
}

void Speaker::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void Speaker::setMusicVolume(float volume) {
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace veltrow

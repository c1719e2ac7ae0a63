/*
 * Plays sound effects and music through OpenAL, on a device that the first call in need of sound
 * opens, not `open` itself. `mixer()` does this and hands out the Mixer, which owns the device,
 * the context, the voices, the decoded effects and the current music. An effect is decoded into a
 * buffer kept under its asset name and played on one of the voices, while music is streamed and
 * falls silent unless `update` keeps being called. The volumes lie outside the Mixer, so they can
 * be set before it exists and outlast `close`.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <alc.h>
#include <alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/MusicStream.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kVoices = 48;
constexpr float kLoudestGain = 4;
constexpr double kLongestEffectSeconds = 30;

/// Where there is no sound card, each sound system that is tried complains at length. One line of ours says it all.
ALCdevice* openSoundCardQuietly() {
    // A copy of the descriptor, since the swap below closes the original and the last `dup2` needs
    // something to put back.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    ::close(nowhere);
    ::close(standardError);
    return device;
}

ALCcontext* createContext(ALCdevice* device, Audio::Output output) {
    if (!device) return nullptr;
    if (output == Audio::Output::SoundCard) return alcCreateContext(device, nullptr);

    // A memory device has no hardware to take a format from, so it is told the 16-bit stereo that
    // `render` hands out. Three pairs fill six places, and the seventh is left at 0, which ends
    // the list.
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_SHORT_SOFT,           ALC_FREQUENCY,   Audio::kSampleRate};
    return alcCreateContext(device, kFormat.data());
}

} // namespace

struct Audio::Mixer {
    struct Voice {
        ALuint source = 0;
        unsigned id = 0;
        float gain = 1;

        bool isPlaying() const {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
    };

    Mixer(ALCdevice* openDevice, ALCcontext* newContext) : device(openDevice), context(newContext) {
        alcMakeContextCurrent(context);
        for (auto& voice : voices) {
            alGenSources(1, &voice.source);
            // OpenAL caps a source's gain at 1 by default, which would flatten effects played with
            // a `gain` above that.
            alSourcef(voice.source, AL_MAX_GAIN, kLoudestGain);
        }
    }

    ~Mixer() {
        // The order matters: the music deletes its own source and buffers, which needs the
        // context, and a buffer cannot be deleted while a source still uses it. The context must
        // not be current when it is destroyed, and the device closes last.
        music.reset();
        for (auto& voice : voices) alDeleteSources(1, &voice.source);
        for (auto& [asset, buffer] : effects) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// The buffer of an effect, or 0 for one that does not load, which is tried only once.
    ALuint effect(const std::string& asset) {
        // The 0 is stored before loading, so a failure leaves it there and later calls find an old
        // entry.
        const auto [entry, isNew] = effects.try_emplace(asset, 0);
        if (const auto file = isNew ? SoundFile::open(asset) : nullptr) {
            alGenBuffers(1, &entry->second);
            file->decodeInto(entry->second, std::min(file->seconds(), kLongestEffectSeconds), false);
        }
        return entry->second;
    }

    /// A silent voice, or else the one that has played longest.
    Voice& freeVoice() {
        // Ids grow with each effect played, so the lowest marks the earliest start: if ids 1 to 48
        // all still play, the next effect cuts off 1.
        auto* silent = std::ranges::find_if_not(voices, &Voice::isPlaying);
        return silent != voices.end() ? *silent : *std::ranges::min_element(voices, {}, &Voice::id);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, kVoices> voices;
    std::map<std::string, ALuint> effects;
    std::optional<MusicStream> music;
    unsigned lastId = 0;
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared() {
    // Never deleted, so no destructor runs at exit; the device is let go by `close`.
    static auto* audio = new Audio;
    return *audio;
}

Audio::Mixer* Audio::mixer() {
    // Taking the request out means that a failed opening is not repeated with each sound. After a
    // failure or `close`, only another `open` brings sound back.
    if (const auto output = std::exchange(_unopened, std::nullopt)) {
        ALCdevice* device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : openSoundCardQuietly();
        if (ALCcontext* context = createContext(device, *output)) {
            _mixer = std::make_unique<Mixer>(device, context);
        } else {
            // No Mixer has taken the device over, so it is closed here.
            if (device) alcCloseDevice(device);
            logLine("No sound card: playing without sound");
        }
    }
    return _mixer.get();
}

void Audio::close() { _mixer.reset(); }

void Audio::preloadEffect(const std::string& asset) {
    if (mixer()) _mixer->effect(asset);
}

unsigned Audio::playEffect(const std::string& asset, float pitch, float pan, float gain) {
    const ALuint buffer = mixer() ? _mixer->effect(asset) : 0;
    if (buffer == 0) return 0;

    auto& voice = _mixer->freeVoice();
    voice.id = ++_mixer->lastId;
    voice.gain = gain;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The voice may have been taken while still playing, and OpenAL refuses a new buffer on a
    // playing source.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.source, AL_PITCH, std::clamp(pitch, 1.0f / 16, 16.0f));
    alSourcef(voice.source, AL_GAIN, gain * _effectsVolume);
    // The distance is 1 for every pan, so panning does not make a sound fainter: 0.6 gives a depth
    // of -0.8. The clamp above keeps the root from a negative number.
    alSource3f(voice.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan)); // on a half circle before the listener
    alSourcePlay(voice.source);
    return voice.id;
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!_mixer) return;
    // Each voice remembers its own gain, so effects already playing follow the new volume in
    // proportion: a gain of 2 at volume 0.5 is heard at 1.
    for (const auto& voice : _mixer->voices) alSourcef(voice.source, AL_GAIN, voice.gain * _effectsVolume);
}

void Audio::playMusic(const std::string& asset, bool loop) {
    stopMusic();
    if (auto file = mixer() ? SoundFile::open(asset) : nullptr)
        _mixer->music.emplace(std::move(file), loop, _musicVolume);
}

void Audio::stopMusic() {
    if (_mixer) _mixer->music.reset();
}

MusicStream* Audio::music() const { return _mixer && _mixer->music ? &*_mixer->music : nullptr; }

void Audio::pauseMusic() {
    if (music()) music()->setPaused(true);
}

void Audio::resumeMusic() {
    if (music()) music()->setPaused(false);
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (music()) music()->setVolume(_musicVolume);
}

void Audio::update() {
    if (music()) music()->update();
}

void Audio::render(std::span<std::int16_t> samples) {
    // OpenAL counts frames, not samples: a span of 882 holds 441 frames. Without a mixer the span
    // is left as it was.
    if (_mixer) alcRenderSamplesSOFT(_mixer->device, samples.data(), static_cast<ALCsizei>(samples.size() / kChannels));
}

} // namespace engine

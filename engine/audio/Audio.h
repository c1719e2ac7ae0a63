#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

class MusicStream;

/// Plays sound effects and one piece of music, named by their asset paths. Silent until it is opened.
class Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    enum class Output { SoundCard, Memory };

    static Audio& shared();

    void preloadEffect(const std::string& asset);
    /// `pitch` is a factor on the speed, `pan` runs from -1 (left) to 1. Returns an id, or 0 when nothing plays.
    unsigned playEffect(const std::string& asset, float pitch = 1, float pan = 0, float gain = 1);
    void setEffectsVolume(float volume);

    /// Replaces the music. It is streamed, so there is nothing to preload.
    void playMusic(const std::string& asset, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);

    // --- For the frame loop

    /// The device is opened when it is first needed. Without a sound card that logs one line, and all stays silent.
    void open(Output output) { _unopened = output; }
    void close();
    /// Keeps the music fed.
    void update();
    /// With `Output::Memory`: mixes the next samples, left and right in turn.
    void render(std::span<std::int16_t> samples);

private:
    struct Mixer;

    Audio();
    ~Audio();

    /// Null when there is no sound.
    Mixer* mixer();
    MusicStream* music() const;

    std::optional<Output> _unopened;
    std::unique_ptr<Mixer> _mixer;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

} // namespace engine

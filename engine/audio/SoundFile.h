#pragma once

#include <memory>
#include <string>
#include <vector>

#include <al.h>
#include <sndfile.h>

namespace engine {

/// A WAV or MP3 asset that is decoded piece by piece into OpenAL buffers.
class SoundFile {
public:
    /// A missing or damaged sound is logged and gives null.
    static std::unique_ptr<SoundFile> open(const std::string& asset);
    ~SoundFile();

    /// Decodes up to `seconds` into `buffer`, going on from the start if `loop`. False when nothing was left.
    bool decodeInto(ALuint buffer, double seconds, bool loop);
    double seconds() const { return static_cast<double>(_info.frames) / _info.samplerate; }

private:
    SoundFile() = default;

    SNDFILE* _file = nullptr;
    SF_INFO _info{};
    std::vector<float> _samples;
};

} // namespace engine

/*
 * Opens a sound with libsndfile and copies it, a stretch at a time, into OpenAL buffers as float
 * samples. The file keeps its reading position, so each `decodeInto` goes on where the last ended.
 */
#include "engine/audio/SoundFile.h"

#include <cmath>

#include <alext.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoundFile> SoundFile::open(const std::string& asset) {
    constexpr int kHighestRate = 192'000;

    std::unique_ptr<SoundFile> sound(new SoundFile);
    const SF_INFO& info = sound->_info;
    sound->_file = sf_open(files::assetPath(asset).c_str(), SFM_READ, &sound->_info);
    if (sound->_file && info.frames > 0 && info.channels <= 2 && info.samplerate <= kHighestRate) return sound;

    logLine("Cannot play " + asset);
    return nullptr;
}

SoundFile::~SoundFile() {
    if (_file) sf_close(_file);
}

bool SoundFile::decodeInto(ALuint buffer, double seconds, bool loop) {
    // Rounded up, so that no last frame is lost: 0.15 seconds at 22050 Hz are 3307.5, hence 3308
    // frames, or 6616 samples in stereo.
    const auto wanted = static_cast<sf_count_t>(std::ceil(seconds * _info.samplerate));
    _samples.resize(wanted * _info.channels);

    sf_count_t frames = sf_readf_float(_file, _samples.data(), wanted);
    // A piece shorter than the buffer goes round several times; a read that gives nothing ends the
    // loop, which would otherwise never finish.
    while (loop && frames < wanted && sf_seek(_file, 0, SEEK_SET) == 0) {
        const sf_count_t more = sf_readf_float(_file, &_samples[frames * _info.channels], wanted - frames);
        if (more <= 0) break;
        frames += more;
    }
    if (frames <= 0) return false;

    alBufferData(buffer, _info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, _samples.data(),
                 static_cast<ALsizei>(frames * _info.channels * sizeof(float)), _info.samplerate);
    return true;
}

} // namespace engine

/*
 * Streams one piece of music through a small ring of buffers: each is filled from the file, queued
 * on the source, and filled again by `update` once heard. At the end of a piece that does not
 * loop, buffers are no longer queued and the source stops.
 */
#include "engine/audio/MusicStream.h"

#include <alext.h>

namespace engine {
namespace {

// Six buffers of this length hold 0.9 seconds, the longest that `update` may stay away without a
// gap.
constexpr double kBufferSeconds = 0.15;

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, bool loop, float volume)
    : _file(std::move(file)), _loop(loop) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    setVolume(volume);
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    for (const ALuint buffer : _buffers) enqueue(buffer);
    alSourcePlay(_source);
}

MusicStream::~MusicStream() {
    // The source goes first, as buffers still queued on it cannot be deleted.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void MusicStream::setVolume(float volume) const { alSourcef(_source, AL_GAIN, volume); }

void MusicStream::setPaused(bool paused) {
    _paused = paused;
    // Only a paused source is started again: playing a running one would rewind it, and a finished
    // one stays finished.
    if (paused) {
        alSourcePause(_source);
    } else if (query(_source, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(_source);
    }
}

void MusicStream::update() {
    if (_paused) return;

    // A source that used up its queue stops and does not go on by itself when buffers arrive.
    const bool ranDry = query(_source, AL_SOURCE_STATE) == AL_STOPPED;
    bool refilled = false;
    for (ALint played = query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        refilled |= enqueue(buffer);
    }
    if (ranDry && refilled) alSourcePlay(_source);
}

bool MusicStream::enqueue(ALuint buffer) {
    if (!_file->decodeInto(buffer, kBufferSeconds, _loop)) return false;
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

} // namespace engine

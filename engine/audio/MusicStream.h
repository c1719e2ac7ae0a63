#pragma once

#include <array>
#include <memory>

#include "engine/audio/SoundFile.h"

namespace engine {

/// One piece of music, decoded a little ahead of what is heard. It plays from its construction on.
class MusicStream {
public:
    MusicStream(std::unique_ptr<SoundFile> file, bool loop, float volume);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    void setVolume(float volume) const;
    void setPaused(bool paused);
    /// Refills the buffers that have been played.
    void update();

private:
    bool enqueue(ALuint buffer);

    std::unique_ptr<SoundFile> _file;
    std::array<ALuint, 6> _buffers{};
    ALuint _source = 0;
    bool _loop;
    bool _paused = false;
};

} // namespace engine

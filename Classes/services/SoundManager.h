#pragma once

#include <map>
#include <string>

/// Plays the game's effects and music at the levels that the player has chosen, and remembers those.
class SoundManager {
public:
    /// Levels run from 0, which is silent, to this.
    static constexpr int kMaxLevel = 4;

    static SoundManager& getInstance();

    int getSoundLevel() const { return soundLevel; }
    int getMusicLevel() const { return musicLevel; }
    void setSoundLevel(int level);
    void setMusicLevel(int level);
    /// A scene's factor on the music's level.
    void setMusicVolume(float factor);

    /// Returns the engine's id of the effect.
    unsigned playSound(const std::string& file, float pitch = 1, float pan = 0, float gain = 1);
    unsigned playSoundD(const std::string& file, float pitch, float pan, float gain);

    /// A name keeps the first file that it was given.
    void addMenuSound(const std::string& name, const std::string& file);
    /// A name without a file is silent.
    void playMenuSound(const std::string& name, int semitones = 0, float gain = 1);

    void playMusicIfNotPlayingAlready(const std::string& file, bool loop);

private:
    SoundManager();

    float soundVolume = 0;
    float musicVolume = 0;
    int soundLevel = 1;
    int musicLevel = 1;
    float musicFactor = 1;
    std::string currentMusic;
    std::map<std::string, std::string> menuSounds;
};

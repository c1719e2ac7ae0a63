/*
 * Turns the player's sound and music levels into volumes for the audio engine and stores them
 * through SettingsManager. The constructor runs both level setters, so the engine has its volumes
 * as soon as the manager exists. Music has a second factor on top of its level, and both setters
 * that touch it end in the same product.
 */
#include "services/SoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "services/Saturate.h"
#include "services/SettingsManager.h"
#include "services/Sounds.h"

using namespace engine;

namespace {

constexpr auto kSoundLevel = "soundLevel";
constexpr auto kMusicLevel = "musicLevel";
constexpr int kDefaultLevel = 2;

// A level is stored plus one, so that an absent key differs from silence.
constexpr int kNothingStored = -1;

// An absent key reads as 0 and so gives -1, while stored silence is 1 and gives 0.
int storedLevel(const char* key) { return saturatingCast(SettingsManager::getInstance().getFloatForKey(key) - 1); }

void storeLevel(const char* key, int level) {
    SettingsManager::getInstance().setFloatForKey(static_cast<float>(level + 1), key);
}

// The cast comes before the division, so levels between silence and the maximum keep their
// fraction.
float volumeAt(int level) { return static_cast<float>(level) / SoundManager::kMaxLevel; }

} // namespace

SoundManager& SoundManager::getInstance() {
    static auto* instance = new SoundManager;
    return *instance;
}

SoundManager::SoundManager() {
    // The sound key alone decides this for both levels, and it is read before the setters below
    // fill it.
    const bool firstLaunch = storedLevel(kSoundLevel) == kNothingStored;
    // A first launch stores both levels, in one write.
    const files::Batch oneWrite;
    // If only the music key is absent, its -1 is clamped to silence.
    setMusicLevel(firstLaunch ? kDefaultLevel : storedLevel(kMusicLevel));
    setSoundLevel(firstLaunch ? kDefaultLevel : storedLevel(kSoundLevel));
}

void SoundManager::setSoundLevel(int level) {
    soundLevel = std::clamp(level, 0, kMaxLevel);
    soundVolume = volumeAt(soundLevel);
    Audio::shared().setEffectsVolume(soundVolume);
    // Stores the clamped level, so a request out of range is not kept as such.
    storeLevel(kSoundLevel, soundLevel);
}

void SoundManager::setMusicLevel(int level) {
    musicLevel = std::clamp(level, 0, kMaxLevel);
    musicVolume = volumeAt(musicLevel);
    // Applies the current factor again, so that a change of level does not undo it.
    setMusicVolume(musicFactor);
    storeLevel(kMusicLevel, musicLevel);
}

void SoundManager::setMusicVolume(float factor) {
    musicFactor = factor;
    // With a level volume of 0.5 and a factor of 0.5 the music plays at 0.25.
    Audio::shared().setMusicVolume(musicVolume * musicFactor);
}

unsigned SoundManager::playSound(const std::string& file, float pitch, float pan, float gain) {
    return Audio::shared().playEffect(file, pitch, pan, gain);
}

unsigned SoundManager::playSoundD(const std::string& file, float pitch, float pan, float gain) {
    return playSound(file, pitch, pan, gain);
}

void SoundManager::addMenuSound(const std::string& name, const std::string& file) {
    // The first file registered under a name stays; a later one is preloaded but not played by
    // that name.
    menuSounds.emplace(name, file);
    Audio::shared().preloadEffect(file);
}

void SoundManager::playMenuSound(const std::string& name, int semitones, float gain) {
    // A name that was not added makes no sound. The shift in semitones is converted to the pitch
    // that playSound takes.
    if (menuSounds.contains(name)) playSound(menuSounds.at(name), sound::semitones(semitones), 0, gain);
}

void SoundManager::playMusicIfNotPlayingAlready(const std::string& file, bool loop) {
    // Asking for the current file again neither restarts it nor applies a different loop choice.
    if (file == currentMusic) return;
    currentMusic = file;
    Audio::shared().playMusic(file, loop);
}

/*
 * Plays generated sine tones through the shared Audio and judges the recorded output by its peak,
 * its loudness and the number of its periods. SetUp turns recording on before the engine starts,
 * tone writes the files, and listen lets time pass and returns just the samples added meanwhile.
 * Each listen therefore continues where the last one or a wait ended, and the durations in a test
 * add up.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "engine/audio/Audio.h"
#include "tests/support/Stage.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

constexpr int kRate = Audio::kSampleRate;
constexpr int kHertz = 441;

class Sound : public Stage {
protected:
    void SetUp() override {
        options.recordAudio = true;
        launchEngine();
    }

    /// Writes a sine wave of whole periods, so that it loops without a step.
    std::string tone(const std::string& name, double seconds, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
        // Rounds to whole periods before turning them into samples: 0.7 s is 308.7 periods, so 309
        // are written.
        std::vector<float> samples(std::lround(seconds * kHertz) * kRate / kHertz);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Quiet enough that 25 of them at once reach 0.02 * 25 = 0.5, half of full scale, and
            // are not clipped.
            samples[i] = 0.02f * static_cast<float>(std::sin(2 * std::numbers::pi * kHertz * i / kRate));
        }
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 1;
        info.format = format;
        SNDFILE* file = sf_open(path(name).c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return path(name);
    }

    /// One channel of what is heard over the next seconds.
    std::vector<int> listen(double seconds, int channel = 0) {
        // The recording interleaves two channels, so one channel is every second sample, starting
        // at its own offset.
        const std::size_t first = driver().recording().size();
        wait(seconds);
        std::vector<int> samples;
        for (auto i = first + channel; i < driver().recording().size(); i += 2)
            samples.push_back(driver().recording()[i]);
        return samples;
    }

    static int peak(std::span<const int> samples) { return *std::max_element(samples.begin(), samples.end()); }

    // Counts a rise above half the peak, and only counts again after a fall below minus half the
    // peak. Ripples around one threshold thus add nothing, and silence gives 0.
    static int periods(const std::vector<int>& samples) {
        const int threshold = peak(samples) / 2;
        int count = 0;
        bool high = false;
        for (const int sample : samples) {
            if (sample > threshold && !std::exchange(high, true)) ++count;
            if (sample < -threshold) high = false;
        }
        return count;
    }

    Audio& audio = Audio::shared();
};

TEST_F(Sound, PitchPanAndGainShapeAnEffect) {
    const std::string beep = tone("beep.wav", 1);
    audio.playEffect(beep);
    const auto plain = listen(1.2);
    EXPECT_NEAR(periods(plain), kHertz, 2);

    audio.playEffect(beep, 2);
    // At twice the pitch 0.25 s holds 220.5 periods. With the wait after it 0.55 s have passed,
    // and the tone of one second must have ended after 0.5 s.
    EXPECT_NEAR(periods(listen(0.25)), kHertz / 2, 3);
    wait(0.3);
    EXPECT_LT(loudness(0.1), 1e-4) << "twice the pitch takes half the time";

    audio.setEffectsVolume(0.75f);
    audio.playEffect(beep, 1, 0, 2);
    // The effect's gain of 2 and the volume of 0.75 multiply to 1.5.
    EXPECT_NEAR(peak(listen(1.2)), 1.5 * peak(plain), 0.05 * peak(plain));

    audio.playEffect(beep, 1, 1);
    // The channels are heard one after the other, 0.6 s in all, while the tone of one second is
    // still sounding.
    const int left = peak(listen(0.3, 0));
    EXPECT_GT(peak(listen(0.3, 1)), 4 * left);
}

TEST_F(Sound, ManyEffectsPlayAtOnceAndOneMoreIsNeverRefused) {
    const std::string beep = tone("beep.wav", 0.3);
    audio.playEffect(beep);
    const int one = peak(listen(0.5));
    for (int i = 0; i < 25; ++i) audio.playEffect(beep);
    // Equal tones started together are in phase, so their peaks add up. The tolerance is the peak
    // of one tone.
    EXPECT_NEAR(peak(listen(0.5)), 25 * one, one);

    // An effect that cannot be played returns 0, as a damaged file does below.
    for (int i = 0; i < 300; ++i) ASSERT_NE(audio.playEffect(beep), 0U);
}

TEST_F(Sound, MusicLoopsWithoutAGap) {
    for (const auto& piece :
         {tone("loop.wav", 0.7), tone("loop.mp3", 0.7, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)}) {
        audio.playMusic(piece, true);
        wait(0.1);
        // Three seconds cross the end of a 0.7 s piece at least four times, and a gap at each
        // would cost more periods than the one allowed.
        const auto heard = listen(3);
        EXPECT_NEAR(periods(heard), 3 * kHertz, 1) << piece;
    }
}

TEST_F(Sound, MusicPausesResumesWhereItWasAndEnds) {
    audio.setMusicVolume(0.5f);
    audio.playMusic(tone("piece.wav", 2), false);
    const double soft = loudness(0.5);
    audio.setMusicVolume(1);
    EXPECT_NEAR(loudness(0.5), 2 * soft, 0.1 * soft);

    audio.pauseMusic();
    wait(0.05);
    EXPECT_LT(loudness(3), 1e-4);
    audio.resumeMusic();
    // One of the two seconds was heard before the pause, so 441 periods are left. A restart would
    // give 882, and music that ran on during the pause would give none.
    EXPECT_NEAR(periods(listen(2)), kHertz, 3);

    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_LT(loudness(0.5), 1e-4) << "a piece that has ended does not start again";
}

TEST_F(Sound, ADamagedOrMissingSoundIsLoggedAndSilent) {
    writeFile("broken.wav", "RIFF and nothing sensible");
    LogCapture log;
    EXPECT_EQ(audio.playEffect(path("broken.wav")), 0U);
    audio.playMusic("assets/sounds/nowhere.mp3", true);
    EXPECT_LT(loudness(0.2), 1e-4);
    EXPECT_THAT(log.text(), HasSubstr("broken.wav"));
    EXPECT_THAT(log.text(), HasSubstr("nowhere.mp3"));
}

} // namespace

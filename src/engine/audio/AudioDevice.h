/// The part of the mixer that talks to OpenAL.
#pragma once

#include <AL/alc.h>

#include <array>
#include <memory>

namespace mw {

class VorbisReader;

struct OpenAlLibrary;

/// The sound card, through OpenAL. Only the mixer uses it.
///
/// Opening the first device loads OpenAL, and the sound server's libraries behind it, so that a start doesn't
/// wait for them.
class AudioDevice {
public:
    /// One sound on its way to the speakers. It must not outlive its device.
    class Voice {
    public:
        /// Starts playing at once.
        Voice(const AudioDevice& device, std::unique_ptr<VorbisReader> reader, double gain, double pitch);
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        void setGain(double gain);
        void pause();

        /// Decodes ahead and keeps the voice playing. False once the last sample has been heard.
        bool feed();

    private:
        /// About a second in all, so that building a screen never starves the music.
        static constexpr int kBufferCount = 10;

        void queue(unsigned buffer);

        const OpenAlLibrary& al_;
        std::unique_ptr<VorbisReader> reader_;
        unsigned source_ = 0;
        std::array<unsigned, kBufferCount> buffers_{};
        std::size_t buffersUsed_ = 0;
    };

    /// Null when the machine has no working device, or no OpenAL.
    [[nodiscard]] static std::unique_ptr<AudioDevice> open();

    explicit AudioDevice(std::unique_ptr<const OpenAlLibrary> al);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void setGain(double gain);
    void setPaused(bool paused);

private:
    std::unique_ptr<const OpenAlLibrary> al_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

} // namespace mw

#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include "engine/audio/VorbisReader.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace mw {
namespace {

constexpr std::size_t kFramesPerBuffer = 4096;

ALint sourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    auto audio = std::make_unique<AudioDevice>();
    audio->device_ = alcOpenDevice(nullptr);
    if (audio->device_ == nullptr)
        return nullptr;
    // The sounds are mixed for plain stereo; placing them around the head would colour them.
    constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    audio->context_ = alcCreateContext(audio->device_, kAttributes.data());
    if (audio->context_ == nullptr || alcMakeContextCurrent(audio->context_) == ALC_FALSE)
        return nullptr;
    return audio;
}

AudioDevice::~AudioDevice() {
    if (context_ != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr)
        alcCloseDevice(device_);
}

void AudioDevice::setGain(double gain) {
    alListenerf(AL_GAIN, static_cast<float>(gain));
}

void AudioDevice::setPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(device_);
    else
        alcDeviceResumeSOFT(device_);
}

AudioDevice::Voice::Voice(std::unique_ptr<VorbisReader> reader, double gain, double pitch)
    : reader_(std::move(reader)) {
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
    setGain(gain);
    feed();
}

AudioDevice::Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void AudioDevice::Voice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void AudioDevice::Voice::pause() {
    alSourcePause(source_);
}

bool AudioDevice::Voice::feed() {
    // Read first: a source that runs dry later in this call must not restart on heard buffers.
    const bool playing = sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;

    for (ALint heard = sourceValue(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    // The queue fills over the first few frames, which spreads the cost of starting a sound.
    for (int step = 0; step < 2 && buffersUsed_ < buffers_.size(); ++step)
        queue(buffers_[buffersUsed_++]);

    if (sourceValue(source_, AL_BUFFERS_QUEUED) == 0)
        return false;
    if (!playing)
        alSourcePlay(source_);
    return true;
}

void AudioDevice::Voice::queue(unsigned buffer) {
    std::array<std::int16_t, 2 * kFramesPerBuffer> space;
    const bool stereo = reader_->channels() == 2;
    const auto samples = reader_->read({space.data(), stereo ? space.size() : kFramesPerBuffer});
    if (!samples.empty()) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), reader_->rate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

} // namespace mw

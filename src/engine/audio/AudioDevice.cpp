/*
 * Plays Ogg Vorbis streams through OpenAL, which is loaded at run time so that a machine without
 * it stays silent instead of failing to start. `open` gathers the functions, then the device, then
 * a context. A `Voice` decodes ahead into a set of buffers: `feed` takes back those that have been
 * heard, refills them and restarts a stopped source, so it has to be called regularly while the
 * sound lasts.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include "engine/audio/VorbisReader.h"
#include "engine/system/SharedLibrary.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace mw {

/// The functions of OpenAL that the device and its voices call.
struct OpenAlLibrary {
    // Has to stay loaded as long as the pointers below are called, hence it is kept beside them.
    SharedLibrary library;
    decltype(&::alcOpenDevice) alcOpenDevice = nullptr;
    decltype(&::alcCloseDevice) alcCloseDevice = nullptr;
    decltype(&::alcCreateContext) alcCreateContext = nullptr;
    decltype(&::alcDestroyContext) alcDestroyContext = nullptr;
    decltype(&::alcMakeContextCurrent) alcMakeContextCurrent = nullptr;
    decltype(&::alcDevicePauseSOFT) alcDevicePauseSOFT = nullptr;
    decltype(&::alcDeviceResumeSOFT) alcDeviceResumeSOFT = nullptr;
    decltype(&::alListenerf) alListenerf = nullptr;
    decltype(&::alGenSources) alGenSources = nullptr;
    decltype(&::alDeleteSources) alDeleteSources = nullptr;
    decltype(&::alSourcef) alSourcef = nullptr;
    decltype(&::alGetSourcei) alGetSourcei = nullptr;
    decltype(&::alSourcePlay) alSourcePlay = nullptr;
    decltype(&::alSourcePause) alSourcePause = nullptr;
    decltype(&::alSourceQueueBuffers) alSourceQueueBuffers = nullptr;
    decltype(&::alSourceUnqueueBuffers) alSourceUnqueueBuffers = nullptr;
    decltype(&::alGenBuffers) alGenBuffers = nullptr;
    decltype(&::alDeleteBuffers) alDeleteBuffers = nullptr;
    decltype(&::alBufferData) alBufferData = nullptr;
};

namespace {

// At 44100 Hz this is about 93 ms, so ten buffers hold about 0.93 s.
constexpr std::size_t kFramesPerBuffer = 4096;
constexpr const char* kOpenAlFile = "libopenal.so.1";

/// Null when the library or one of its functions is missing, which leaves the game silent.
std::unique_ptr<const OpenAlLibrary> loadOpenAl() {
    Result<std::unique_ptr<const OpenAlLibrary>> loaded = loadFunctions<OpenAlLibrary>(
        kOpenAlFile, {}, [](const SharedLibrary& found, OpenAlLibrary& al) -> std::vector<Status> {
            // The compiler doesn't check that a name fits its member. A function added to the
            // struct needs a line here too, else its pointer stays null.
            return {found.find(al.alcOpenDevice, "alcOpenDevice"),
                    found.find(al.alcCloseDevice, "alcCloseDevice"),
                    found.find(al.alcCreateContext, "alcCreateContext"),
                    found.find(al.alcDestroyContext, "alcDestroyContext"),
                    found.find(al.alcMakeContextCurrent, "alcMakeContextCurrent"),
                    found.find(al.alcDevicePauseSOFT, "alcDevicePauseSOFT"),
                    found.find(al.alcDeviceResumeSOFT, "alcDeviceResumeSOFT"),
                    found.find(al.alListenerf, "alListenerf"),
                    found.find(al.alGenSources, "alGenSources"),
                    found.find(al.alDeleteSources, "alDeleteSources"),
                    found.find(al.alSourcef, "alSourcef"),
                    found.find(al.alGetSourcei, "alGetSourcei"),
                    found.find(al.alSourcePlay, "alSourcePlay"),
                    found.find(al.alSourcePause, "alSourcePause"),
                    found.find(al.alSourceQueueBuffers, "alSourceQueueBuffers"),
                    found.find(al.alSourceUnqueueBuffers, "alSourceUnqueueBuffers"),
                    found.find(al.alGenBuffers, "alGenBuffers"),
                    found.find(al.alDeleteBuffers, "alDeleteBuffers"),
                    found.find(al.alBufferData, "alBufferData")};
        });
    return loaded ? *std::move(loaded) : nullptr;
}

// A query that fails leaves `value` at 0, which reads as nothing queued, nothing heard and not
// playing.
ALint sourceValue(const OpenAlLibrary& al, ALuint source, ALenum name) {
    ALint value = 0;
    al.alGetSourcei(source, name, &value);
    return value;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    std::unique_ptr<const OpenAlLibrary> al = loadOpenAl();
    if (!al)
        return nullptr;
    // Made before the device is opened, so that on an early return the destructor gives back what
    // has been acquired.
    auto audio = std::make_unique<AudioDevice>(std::move(al));
    const OpenAlLibrary& functions = *audio->al_;
    audio->device_ = functions.alcOpenDevice(nullptr);
    if (audio->device_ == nullptr)
        return nullptr;
    // The sounds are mixed for plain stereo; placing them around the head would colour them.
    constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    audio->context_ = functions.alcCreateContext(audio->device_, kAttributes.data());
    if (audio->context_ == nullptr || functions.alcMakeContextCurrent(audio->context_) == ALC_FALSE)
        return nullptr;
    return audio;
}

AudioDevice::AudioDevice(std::unique_ptr<const OpenAlLibrary> al) : al_(std::move(al)) {}

// A context must not be current when it is destroyed, and a device can't be closed while it has
// one. `al_` goes after this body, so the functions are still loaded.
AudioDevice::~AudioDevice() {
    if (context_ != nullptr) {
        al_->alcMakeContextCurrent(nullptr);
        al_->alcDestroyContext(context_);
    }
    if (device_ != nullptr)
        al_->alcCloseDevice(device_);
}

void AudioDevice::setGain(double gain) {
    al_->alListenerf(AL_GAIN, static_cast<float>(gain));
}

// Halts the whole device; the sources keep their state, so the voices go on where they were.
void AudioDevice::setPaused(bool paused) {
    if (paused)
        al_->alcDevicePauseSOFT(device_);
    else
        al_->alcDeviceResumeSOFT(device_);
}

// Pitch and gain are set before the first `feed`, which starts the source, so that they hold from
// the first sample.
AudioDevice::Voice::Voice(const AudioDevice& device, std::unique_ptr<VorbisReader> reader, double gain,
                          double pitch)
    : al_(*device.al_), reader_(std::move(reader)) {
    al_.alGenSources(1, &source_);
    al_.alGenBuffers(kBufferCount, buffers_.data());
    al_.alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
    setGain(gain);
    feed();
}

// Source first: OpenAL refuses to delete a buffer that is still queued on a source.
AudioDevice::Voice::~Voice() {
    al_.alDeleteSources(1, &source_);
    al_.alDeleteBuffers(kBufferCount, buffers_.data());
}

void AudioDevice::Voice::setGain(double gain) {
    al_.alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

// The next `feed` would start the source again, so a paused voice must not be fed.
void AudioDevice::Voice::pause() {
    al_.alSourcePause(source_);
}

bool AudioDevice::Voice::feed() {
    // Read first: a source that runs dry later in this call must not restart on heard buffers.
    const bool playing = sourceValue(al_, source_, AL_SOURCE_STATE) == AL_PLAYING;

    // A refilled buffer goes to the end of the queue. Once the reader has no more, `queue` leaves
    // the buffer out and the queue shrinks.
    for (ALint heard = sourceValue(al_, source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        al_.alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    // The queue fills over the first few frames, which spreads the cost of starting a sound.
    for (int step = 0; step < 2 && buffersUsed_ < buffers_.size(); ++step)
        queue(buffers_[buffersUsed_++]);

    // The heard buffers were taken off above, so none left means that the reader is finished and
    // all has been played.
    if (sourceValue(al_, source_, AL_BUFFERS_QUEUED) == 0)
        return false;
    // This starts a new voice, a paused one and one that ran dry. The last goes on with unheard
    // samples, since the heard ones are off the queue.
    if (!playing)
        al_.alSourcePlay(source_);
    return true;
}

// Fills one buffer with up to 4096 frames: 8192 samples in stereo, 4096 in mono. OpenAL copies
// them, so `space` may go when this returns.
void AudioDevice::Voice::queue(unsigned buffer) {
    std::array<std::int16_t, 2 * kFramesPerBuffer> space;
    const bool stereo = reader_->channels() == 2;
    const auto samples = reader_->read({space.data(), stereo ? space.size() : kFramesPerBuffer});
    if (!samples.empty()) {
        al_.alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size_bytes()), reader_->rate());
        al_.alSourceQueueBuffers(source_, 1, &buffer);
    }
}

} // namespace mw

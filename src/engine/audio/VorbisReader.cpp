/*
 * Streams an Ogg Vorbis file through libvorbisfile. open() hands out a reader once the file's
 * header, channel count and length have been accepted; each read() then goes on where the last one
 * stopped and rewinds in the middle of a buffer, so a repeat follows without a gap.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace mw {

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

std::unique_ptr<VorbisReader> VorbisReader::open(const std::filesystem::path& file, int loops) {
    auto reader = std::make_unique<VorbisReader>();
    // Zeroed first, so that Closer can clear it even when ov_fopen() fails.
    reader->file_.reset(new OggVorbis_File{});
    if (ov_fopen(file.c_str(), reader->file_.get()) != 0)
        return nullptr;
    const vorbis_info* info = ov_info(reader->file_.get(), -1);
    reader->channels_ = info->channels;
    reader->rate_ = static_cast<int>(info->rate);
    // For a file that can't be sought this is a negative error code, which the check below
    // refuses.
    reader->length_ = Seconds{ov_time_total(reader->file_.get(), -1)};
    reader->loopsLeft_ = loops;
    if (reader->channels_ > 2 || reader->length_ <= Seconds::zero())
        return nullptr;
    return reader;
}

std::span<std::int16_t> VorbisReader::read(std::span<std::int16_t> buffer) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSampleSize = sizeof(std::int16_t);
    constexpr int kSigned = 1;

    std::size_t filled = 0;
    // A damaged file may yield nothing right after a rewind, and must not loop for ever.
    bool justRewound = false;
    while (filled < buffer.size()) {
        const auto rest = buffer.subspan(filled);
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    kBigEndian, kSampleSize, kSigned, nullptr);
        if (bytes > 0) {
            filled += static_cast<std::size_t>(bytes) / kSampleSize;
            justRewound = false;
        } else if (loopsLeft_ != 0 && !justRewound && ov_raw_seek(file_.get(), 0) == 0) {
            // Only a positive count is used up: 2 plays the sound three times in all, while -1
            // stays -1 and repeats for ever.
            loopsLeft_ -= loopsLeft_ > 0 ? 1 : 0;
            justRewound = true;
        } else {
            break;
        }
    }
    return buffer.first(filled);
}

} // namespace mw

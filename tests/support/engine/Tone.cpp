/*
 * Encodes a sine tone as Ogg Vorbis in memory. The header packets go into the stream and out as
 * pages first; the samples then follow, one packet for each block. Both steps work on the encoder
 * and stream that oggTone sets up before them and clears after them.
 */
#include "support/engine/Tone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace mw::test {
namespace {

constexpr int kRate = 44100;

void flush(ogg_stream_state& stream, std::string& bytes) {
    // Flushing puts out pages even when they are not full, and returns zero once no packet is
    // left. A page points into the stream's own memory, so it is copied before the next call.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

void writeHeaders(vorbis_dsp_state& encoder, ogg_stream_state& stream) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
}

void writeSamples(vorbis_dsp_state& encoder, ogg_stream_state& stream, int count) {
    float* samples = vorbis_analysis_buffer(&encoder, count)[0];
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate) / 2);
    vorbis_analysis_wrote(&encoder, count);
    // A count of zero tells the encoder that the input has ended, so that it gives out the last
    // blocks.
    vorbis_analysis_wrote(&encoder, 0);

    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        ogg_packet packet;
        vorbis_analysis(&block, &packet);
        ogg_stream_packetin(&stream, &packet);
    }
    vorbis_block_clear(&block);
}

} // namespace

std::string oggTone(Seconds length) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.3F);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    writeHeaders(encoder, stream);
    // Vorbis requires the audio to begin on a fresh page, so the headers are flushed before any
    // samples go in.
    flush(stream, bytes);
    writeSamples(encoder, stream, static_cast<int>(length.count() * kRate));
    flush(stream, bytes);

    ogg_stream_clear(&stream);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace mw::test

/*
 * Feeds the samples to the Vorbis encoder in small chunks and passes what comes out down a chain:
 * blocks become packets, packets are gathered into Ogg pages, and full pages go to the file. The
 * three header packets go first. An empty chunk then tells the encoder that the input is over,
 * which makes it release its last blocks, and a final flush writes what is left in the stream.
 */
#include "tools/soundgen/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace soundgen {

bool WriteOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        std::cerr << "gen_sounds: the Vorbis encoder refuses " << path << "\n";
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ARTIST", "The Catline developers");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x43415431);  // "CAT1": fixed, so the files come out the same

    std::ofstream out(path, std::ios::binary);
    auto writePage = [&](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out now, because Vorbis wants the audio to begin on a fresh
    // page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    // A frame is one sample per channel; a leftover part of a frame is dropped.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 1024;
    bool done = false;
    for (size_t at = 0; !done;) {
        // 2500 frames go in as 1024, 1024 and 452, and the fourth round gets 0. Empty input gets 0
        // at once, so it still ends properly.
        const size_t n = std::min(kChunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // The encoder wants one array per channel: the right sample of stereo frame 3
                    // comes from index 7.
                    buffer[c][i] = samples[(at + i) * static_cast<size_t>(channels) + c];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // With no packet given here, the result goes through the bitrate manager, which hands
            // out the packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
        // The end may be signalled only once, so this round is the last even if no closing page
        // has come out yet.
        if (n == 0) done = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
    // Torn down in reverse order of setup, as the block and the encoder state depend on the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing first pushes out buffered data, so a late write error still shows in the result.
    out.close();
    if (out.fail()) std::cerr << "gen_sounds: cannot write " << path << "\n";
    return !out.fail();
}

}  // namespace soundgen

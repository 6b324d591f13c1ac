/*
 * Reads a RIFF/WAVE file whole into memory and takes out its format and PCM samples. AfxParseWave
 * walks the chunks after the 12-byte header and skips unknown ones. It needs a PCM "fmt " chunk
 * with 1 or 2 channels, 8 or 16 bits and 1000 to 192000 Hz. That chunk must come before the "data"
 * chunk, whose bytes become the samples.
 */
#include "platform/sys/afxwavefile_p.h"

#include "platform/core/afxregularfile_p.h"

#include <fstream>
#include <iterator>

namespace {

// Reads little-endian values; the caller must make sure the bytes exist.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at)
{
    return uint16_t(b[at] | b[at + 1] << 8);
}

bool HasTag(const std::vector<uint8_t>& b, size_t at, const char* tag)
{
    // False when fewer than four bytes remain at that position.
    return b.size() >= at + 4 && b[at] == uint8_t(tag[0]) && b[at + 1] == uint8_t(tag[1]) && b[at + 2] == uint8_t(tag[2]) && b[at + 3] == uint8_t(tag[3]);
}

const uint16_t kWaveFormatPcm = 1;

} // namespace

bool AfxParseWave(const std::vector<uint8_t>& bytes, AfxWaveSound& sound)
{
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
        return false;
    bool bFormat = false;
    size_t at = 12;
    // A chunk header needs 8 bytes (tag and size); a shorter tail ends the walk.
    while (at + 8 <= bytes.size()) {
        uint32_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        size_t available = bytes.size() - body;
        if (HasTag(bytes, at, "fmt ")) {
            // available < 16 guarantees the reads up to body + 15 stay inside the buffer, whatever
            // the declared size.
            if (size < 16 || available < 16 || Le16(bytes, body) != kWaveFormatPcm)
                return false;
            sound.nChannels = Le16(bytes, body + 2);
            sound.nSamplesPerSecond = Le32(bytes, body + 4);
            sound.nBitsPerSample = Le16(bytes, body + 14);
            bFormat = (sound.nChannels == 1 || sound.nChannels == 2) && (sound.nBitsPerSample == 8 || sound.nBitsPerSample == 16)
                && sound.nSamplesPerSecond >= 1000 && sound.nSamplesPerSecond <= 192000;
            if (!bFormat)
                return false;
        } else if (HasTag(bytes, at, "data")) {
            if (!bFormat)
                return false;
            // A truncated file plays what it holds, in whole frames.
            size_t frame = sound.nChannels * sound.nBitsPerSample / 8;
            // For example, a declared size of 1003 with 4-byte frames and 1003 bytes available
            // keeps 1000 bytes. If the file was cut to 602 available bytes, 600 are kept.
            size_t length = std::min<size_t>(size, available) / frame * frame;
            sound.samples.assign(bytes.begin() + long(body), bytes.begin() + long(body + length));
            // A data chunk shorter than one frame yields no samples and fails.
            return !sound.samples.empty();
        }
        // A declared size of 17 puts the next chunk at body + 18.
        at = body + size + (size & 1);   // chunks are padded to even sizes
    }
    // Reached when no data chunk is found.
    return false;
}

bool AfxReadWaveFile(const std::string& nativePath, AfxWaveSound& sound)
{
    // Rejects anything that is not a regular file before opening it, such as a folder.
    if (!AfxIsRegularFile(nativePath))
        return false;
    std::ifstream in(nativePath, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return AfxParseWave(bytes, sound);
}

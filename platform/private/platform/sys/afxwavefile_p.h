// The PCM content of a .wav file. For the layer's own sources only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AfxWaveSound {
    unsigned nChannels = 0;
    unsigned nSamplesPerSecond = 0;
    unsigned nBitsPerSample = 0;     // 8 (unsigned) or 16 (signed little-endian)
    std::vector<uint8_t> samples;    // interleaved frames, as in the file
};

// False for anything that is not an uncompressed PCM RIFF/WAVE of 1 or 2 channels, 8 or 16 bits.
bool AfxReadWaveFile(const std::string& nativePath, AfxWaveSound& sound);
bool AfxParseWave(const std::vector<uint8_t>& bytes, AfxWaveSound& sound);

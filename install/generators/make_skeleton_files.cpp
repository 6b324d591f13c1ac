// Writes the installed files that are binary: the two short sounds and the neutral logo placeholder.
// make_skeleton_files <data folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Little-endian, low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Writes the low half and then the high half, so the four bytes come out little-endian.
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, uint16_t(v));
    Put16(out, uint16_t(v >> 16));
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked as well, since buffered bytes can still fail to reach the file at close.
    return std::fclose(f) == 0 && ok;
}

// A short tone of 16-bit mono PCM, faded in and out so that it does not click.
std::vector<uint8_t> Tone(double dFrequency, double dSeconds)
{
    const uint32_t nRate = 22050;
    // The count is truncated: 0.15 s at 22050 Hz gives 3307 samples.
    const uint32_t nSamples = uint32_t(nRate * dSeconds);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after this field: "WAVE", 24 bytes of the fmt chunk, the
    // 8-byte data header and 2 bytes per sample.
    Put32(out, 36 + nSamples * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The fmt chunk: its size of 16, PCM format 1, one channel, the sample rate, bytes per second
    // at 2 per sample, a block align of 2 and 16 bits.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, nRate);
    Put32(out, nRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, nSamples * 2);
    const double kPi = 3.14159265358979323846;
    for (uint32_t i = 0; i < nSamples; ++i) {
        const double t = double(i) / nRate;
        // A half sine over the whole tone, rising from 0 to 1 and back to 0.
        const double envelope = std::sin(kPi * double(i) / nSamples);
        // With a peak of 9000 the sample stays within int16_t. The cast through int16_t keeps
        // negative samples in two's complement.
        Put16(out, uint16_t(int16_t(9000.0 * envelope * std::sin(2 * kPi * dFrequency * t))));
    }
    return out;
}

// A 24-bit 200 x 100 picture: a pale grey field in a thin darker frame.
std::vector<uint8_t> LogoPlaceholder()
{
    // 200 pixels at 3 bytes each make 600 bytes per row, a multiple of 4, so rows need no padding.
    const int cx = 200, cy = 100, nRow = cx * 3;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'B', 'M'});
    // The file size is 54 header bytes plus 600 × 100 pixel bytes, that is 60054.
    Put32(out, 54 + nRow * cy);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, cx);
    Put32(out, cy);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, nRow * cy);
    // 2835 pixels per metre in both directions is about 72 dpi.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            // A two-pixel border on every side. The picture is symmetric, so the bottom-up row
            // order of the format does not matter.
            const bool frame = x < 2 || y < 2 || x >= cx - 2 || y >= cy - 2;
            const uint8_t v = frame ? 0xA0 : 0xEE;
            out.insert(out.end(), {v, v, v});
        }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skeleton_files <data folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The && chain stops at the first failed write, and the files after it are not written.
    const bool ok = WriteFile(folder + "/BLEEP3.wav", Tone(880.0, 0.15)) &&
                    WriteFile(folder + "/BUTTONS1.wav", Tone(440.0, 0.25)) &&
                    WriteFile(folder + "/Logo.bmp", LogoPlaceholder());
    return ok ? 0 : 1;
}

/*
 * Tests the wave parser and PlaySoundA. Wave builds RIFF/WAVE bytes in memory. The WaveFile table
 * feeds them to AfxParseWave and states which must parse and how many sample bytes they keep. Two
 * PlaySound tests check that unplayable files give FALSE and that a good file returns quickly.
 */
#include "platform/afx.h"
#include "platform/sys/afxwavefile_p.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

// Little-endian, as RIFF stores numbers: 0x1234 is written as 0x34, 0x12.
void Put16(std::vector<uint8_t>& b, unsigned v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    // Low half first, so 0x00010002 is written as 02 00 01 00.
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void PutTag(std::vector<uint8_t>& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(tag[i]));
}

// A RIFF/WAVE file: format chunk (format tag, channels, rate, bits), then data of nDataBytes.
std::vector<uint8_t> Wave(unsigned nFormat, unsigned nChannels, uint32_t nRate, unsigned nBits, uint32_t nDataBytes)
{
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk, 8 for
    // the data header, then the data.
    Put32(b, 36 + nDataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, nFormat);
    Put16(b, nChannels);
    Put32(b, nRate);
    // Byte rate and block align; stereo 16-bit at 44100 Hz gives 176400 and 4.
    Put32(b, nRate * nChannels * nBits / 8);
    Put16(b, nChannels * nBits / 8);
    Put16(b, nBits);
    PutTag(b, "data");
    Put32(b, nDataBytes);
    // Data bytes are 0x80, the silent level of unsigned 8-bit samples.
    b.resize(b.size() + nDataBytes, 0x80);
    return b;
}

struct WaveCase {
    const char* pszName;
    std::vector<uint8_t> bytes;
    bool bPlayable;
    // Compared only when bPlayable is true.
    size_t nSampleBytes;
};

class WaveFile : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveFile, IsReadOnlyWhenItIsPlainPcm)
{
    AfxWaveSound sound;
    EXPECT_EQ(AfxParseWave(GetParam().bytes, sound), GetParam().bPlayable);
    if (GetParam().bPlayable) {
        EXPECT_EQ(sound.samples.size(), GetParam().nSampleBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WaveFile, ::testing::Values(
    WaveCase{"mono_8_bit", Wave(1, 1, 11025, 8, 100), true, 100},
    WaveCase{"stereo_16_bit", Wave(1, 2, 44100, 16, 400), true, 400},
    WaveCase{"truncated_data_in_whole_frames", [] { auto b = Wave(1, 2, 22050, 16, 400); b.resize(b.size() - 6); return b; }(), true, 392},
    WaveCase{"compressed", Wave(2, 1, 22050, 4, 100), false, 0},
    WaveCase{"24_bit", Wave(1, 1, 44100, 24, 99), false, 0},
    WaveCase{"no_data", Wave(1, 1, 8000, 8, 0), false, 0},
    WaveCase{"not_riff", [] { auto b = Wave(1, 1, 8000, 8, 10); b[0] = 'M'; return b; }(), false, 0},
    WaveCase{"only_a_header", [] { auto b = Wave(1, 1, 8000, 8, 0); b.resize(12); return b; }(), false, 0}),
    [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.pszName); });

TEST(PlaySound, FilesThatCannotBePlayedGiveFalseQuietly)
{
    QTemporaryDir dir;
    std::string damaged = dir.filePath("BLEEP3.wav").toStdString();
    std::ofstream(damaged) << "RIFF kaputt";
    EXPECT_FALSE(PlaySoundA(damaged.c_str(), NULL, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySoundA(dir.filePath("fehlt.wav").toUtf8().constData(), NULL, SND_FILENAME | SND_ASYNC));
    EXPECT_TRUE(PlaySoundA(NULL, NULL, 0)) << "stopping always succeeds";
}

TEST(PlaySound, AGoodFileReturnsOnceStartedOrFalseWithoutADevice)
{
    QTemporaryDir dir;
    std::string good = dir.filePath("BUTTONS1.wav").toStdString();
    std::vector<uint8_t> bytes = Wave(1, 1, 8000, 8, 800);
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Whether a device exists depends on the machine; either way the call returns at once.
    int64_t before = AfxClockMilliseconds();
    PlaySoundA(good.c_str(), NULL, SND_FILENAME | SND_ASYNC);
    // Bounds the call at 1000 ms whether it starts playing or fails for lack of a device.
    EXPECT_LT(AfxClockMilliseconds() - before, 1000);
    EXPECT_TRUE(PlaySoundA(NULL, NULL, 0));
}

} // namespace

/*
 * Plays PCM wave files on ALSA's "default" playback device. PlaySoundA reads and parses the whole
 * file, then opens the device set to that file's format. It then either plays on the calling
 * thread or hands the device and samples to the one AsyncPlayer. That player's thread writes the
 * frames, closes the device and marks itself finished. A static mutex serialises PlaySoundA calls,
 * and each new sound stops the one playing. Stopping sets an atomic flag that the writer checks
 * between chunks, then joins the thread.
 */
#include "platform/sys/afxsound.h"

#include "platform/core/afxpath.h"
#include "platform/sys/afxwavefile_p.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// The device, opened for one sound's format; null when there is none.
snd_pcm_t* OpenDevice(const AfxWaveSound& sound)
{
    // ALSA's own error printing is silenced once for the process, on the first open.
    static const bool quiet = snd_lib_error_set_handler(SilentAlsaErrors) == 0;
    (void)quiet;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    snd_pcm_format_t format = sound.nBitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // The 1 lets ALSA resample, and 200000 is the latency in microseconds (0.2 s).
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, sound.nChannels, sound.nSamplesPerSecond, 1, 200000) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

// Writes in chunks of up to 4096 frames, checking bStop between them. A negative write goes to
// snd_pcm_recover, and a failed recovery returns without drain or drop. For example, 16-bit stereo
// gives 4-byte frames, so 40000 bytes are 10000 frames in three chunks.
void Play(snd_pcm_t* pcm, const AfxWaveSound& sound, const std::atomic<bool>& bStop, bool bLoop)
{
    size_t frameBytes = sound.nChannels * sound.nBitsPerSample / 8;
    snd_pcm_uframes_t frames = sound.samples.size() / frameBytes;
    do {
        snd_pcm_uframes_t done = 0;
        while (done < frames && !bStop) {
            snd_pcm_uframes_t chunk = std::min<snd_pcm_uframes_t>(frames - done, 4096);
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, sound.samples.data() + done * frameBytes, chunk);
            if (written < 0 && snd_pcm_recover(pcm, int(written), 1) < 0)
                return;
            if (written > 0)
                done += snd_pcm_uframes_t(written);
        }
    } while (bLoop && !bStop);
    // A stop discards queued audio; a natural end waits until everything queued has played.
    if (bStop)
        snd_pcm_drop(pcm);
    else
        snd_pcm_drain(pcm);
}

// The one sound that plays asynchronously, as on Windows: a new one stops it.
class AsyncPlayer {
public:
    ~AsyncPlayer() { Stop(); }
    // A thread that has finished but is not yet joined counts as not playing.
    bool IsPlaying() const { return m_thread.joinable() && !m_bFinished; }
    void Stop()
    {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
        // Reset after the join, so the next thread starts unstopped.
        m_bStop = false;
        m_bFinished = false;
    }
    void Start(snd_pcm_t* pcm, std::shared_ptr<AfxWaveSound> sound, bool bLoop)
    {
        Stop();
        // The lambda holds the shared_ptr, so the samples live as long as the thread. The thread
        // owns pcm and closes it.
        m_thread = std::thread([this, pcm, sound, bLoop] {
            Play(pcm, *sound, m_bStop, bLoop);
            snd_pcm_close(pcm);
            m_bFinished = true;
        });
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_bStop {false};
    std::atomic<bool> m_bFinished {false};
};

AsyncPlayer& Player()
{
    static AsyncPlayer player;
    return player;
}

} // namespace

BOOL PlaySoundA(LPCSTR pszSound, HMODULE, DWORD fdwSound)
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    // A null name or SND_PURGE only stops the current sound and reports success.
    if (!pszSound || (fdwSound & SND_PURGE)) {
        Player().Stop();
        return TRUE;
    }
    if ((fdwSound & (SND_ALIAS | SND_MEMORY)) != 0)
        return FALSE;
    if ((fdwSound & SND_NOSTOP) && Player().IsPlaying())
        return FALSE;
    auto sound = std::make_shared<AfxWaveSound>();
    if (!AfxReadWaveFile(AfxNativePath(pszSound), *sound))
        return FALSE;
    // Stopped only after the new file has parsed, so an unreadable file leaves the current sound
    // playing.
    Player().Stop();
    snd_pcm_t* pcm = OpenDevice(*sound);
    if (!pcm)
        return FALSE;
    if (fdwSound & SND_ASYNC) {
        Player().Start(pcm, sound, (fdwSound & SND_LOOP) != 0);
    } else {
        // Nothing sets this flag, so a synchronous sound plays to its end while holding the mutex;
        // other calls wait until then.
        std::atomic<bool> bStop {false};
        Play(pcm, *sound, bStop, false);
        snd_pcm_close(pcm);
    }
    return TRUE;
}

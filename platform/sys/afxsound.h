// PlaySoundA for .wav files, over the system's audio device.
#pragma once

#include "platform/core/afxtypes.h"

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_PURGE 0x0040
#define SND_NOWAIT 0x00002000L
#define SND_ALIAS 0x00010000L
#define SND_FILENAME 0x00020000L

// Plays the file (asynchronously with SND_ASYNC, stopping a sound still playing); NULL stops it.
// FALSE, without any message, for a file that cannot be read as PCM .wav and when there is no
// audio device. Aliases and sounds in memory are not played.
BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);
#define PlaySound PlaySoundA

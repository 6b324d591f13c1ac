// The files behind the published windows: one entry per published window under the runtime folder,
// alive while its process holds the process's lock. For the layer's own sources only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AfxWindowEntry {
    std::string processToken;   // unique per process run, never reused (a pid may be)
    uint64_t windowId = 0;      // the window's handle value inside its process
    std::string title;          // Windows-1252 bytes
    bool iconic = false;
};

// This process's token; the first call takes the process's lock, held until the process ends. A
// normal end removes the process's files; those of a killed one go at the next look of another.
const std::string& AfxOwnProcessToken();
// Where this process's (or another's) posted-message socket listens.
std::string AfxMessageSocketPath(const std::string& processToken);

// The process's first entry also clears what processes that are gone left behind.
bool AfxWriteWindowEntry(const AfxWindowEntry& entry);
void AfxRemoveWindowEntry(const std::string& processToken, uint64_t windowId);
// The entry, when it is published and its process is alive.
bool AfxReadLiveWindowEntry(const std::string& processToken, uint64_t windowId, AfxWindowEntry& entry);
// Every entry of live processes; whatever processes that are gone left behind is removed on the way.
std::vector<AfxWindowEntry> AfxListLiveWindowEntries();

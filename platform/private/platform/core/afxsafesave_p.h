// Temporary files of saves in progress (for the layer's .cpp files). Where the file system allows it the
// temporary has no name until it is complete, so a killed process leaves nothing behind; elsewhere it is
// a hidden file beside the file it replaces, locked by its writer for as long as it is written.
#pragma once

#include <sys/types.h>

#include <string>

struct AfxSaveTemporary {
    int fd = -1;
    std::string target; // the file replaced at the end: the target of a symbolic link, never the link (but in a new folder)
    std::string named;  // the temporary's path; empty while it has no name
    bool bInNewFolder = false; // part of a copy into a folder it made, which flushes all it wrote at once where the medium allows
    bool bInPlace = false;     // there, a file that was not there yet: written under its own name
};

// The bits a file made anew gets, a save's or a copy's: 0666 less the umask.
mode_t AfxNewFileMode();
// False (EACCES) when a folder on the way to path, or on the way a link there leads, is a link of
// another account: one neither the user the program runs as nor root made.
bool AfxFolderLinksFollowable(const std::string& path);
// The file a save of path replaces: the end of a chain of symbolic links (which need not exist yet),
// else the path itself. False with errno set; EACCES when a link on the way is refused above, a link
// of the chain is not the user's (the one the program runs as), or the chain ends in another's file.
bool AfxFinalSaveTarget(const std::string& path, std::string& target);
// Starts a save of nativeTarget: leftovers of dead writers of the same file are removed, then a
// new locked temporary is made beside the file it replaces. False with errno set, also when that is
// no regular file (EISDIR for a folder, EACCES for a device, a FIFO or a socket). bInNewFolder: the
// target's folder was made by the copy this save is part of, so it holds no leftovers, a link there
// is replaced itself, not followed, a file not there yet is written under its own name at once
// (nobody takes the folder for whole before the copy is done), and the save is not flushed on its
// own where one flush of the file system reaches the medium (the copy flushes everything it wrote
// before it counts as done).
bool AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, AfxSaveTemporary& save, bool bInNewFolder = false);
// Flushes the complete temporary to disk (in a new folder only where the medium needs it) and through its close, puts it in the
// target's place, flushes the folder and closes it; false with errno set when that fails (a close that
// fails too), and then the temporary is gone.
bool AfxFinishSaveTemporary(AfxSaveTemporary& save);
// Closes the temporary and removes it.
void AfxDiscardSaveTemporary(AfxSaveTemporary& save);

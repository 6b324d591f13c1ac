// The installations this user's data is used from. Every installation of one user shares the data
// folder, so each installed program notes at its start the installation it runs from; uninstalling
// one of several (scripts/uninstall.sh, and Rozora) then keeps the archive that the others still show.
#pragma once

#include "platform/afx.h"

#include <vector>

// "<base>\QUENTARO\Zentavo\Installationen.dat", beside the data folder, so that a backup or a
// restore of that folder never carries it: one line per installation, the path of its install
// record so that it comes back exactly: as the programs name it where the code page holds it
// ("Z:\home\anna\.local\share\zentavo\install_manifest.txt"), else as a file URL of its bytes
// ("file:///home/anna/opt-%D0%96/share/zentavo/install_manifest.txt"). Earlier builds wrote every
// path in the code page, a "?" for each letter it lacks.
CString UsedInstallationsPath(const CString& strBasePath);

// Adds the install record that lies beside the skeleton to the list, unless it is listed already.
// A program run from a build folder, which has no such record, notes nothing. A failure goes
// unreported, as the other steps of the start-up layout.
void NoteUsedInstallation(const CString& strSkeletonFolder, const CString& strBasePath);

// The noted installations but the one of the skeleton strOwnSkeletonFolder that may still use the
// data under strBasePath, each named as it lies on disk, for the user.
struct InstallationsInUse {
    std::vector<CString> installed;  // folders of those still installed (a program beside the record)
    std::vector<CString> unreadable; // records (or the list) this user may not read: in use, maybe
    std::vector<CString> inexact;    // records an earlier build named with a "?": which one is not known

    bool Any() const { return !installed.empty() || !unreadable.empty() || !inexact.empty(); }
};
InstallationsInUse OtherInstallationsInUse(const CString& strOwnSkeletonFolder, const CString& strBasePath);
// Why the archive stays while any is in use, in the words of the uninstall script; empty when none is.
CString ArchiveKeptText(const InstallationsInUse& inUse, const CString& strBasePath);

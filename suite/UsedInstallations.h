// The installations this user's data is used from. Every installation of one user shares the data
// folder, so each installed program notes at its start the installation it runs from; uninstalling
// one of several (scripts/uninstall.sh) then keeps the archive that the others still show.
#pragma once

#include "platform/afx.h"

// "<base>\QUENTARO\Zentavo\Installationen.dat", beside the data folder, so that a backup or a
// restore of that folder never carries it: one line per installation, the path of its install
// record as the programs name it ("Z:\home\anna\.local\share\zentavo\install_manifest.txt").
CString UsedInstallationsPath(const CString& strBasePath);

// Adds the install record that lies beside the skeleton to the list, unless it is listed already.
// A program run from a build folder, which has no such record, notes nothing. A failure goes
// unreported, as the other steps of the start-up layout.
void NoteUsedInstallation(const CString& strSkeletonFolder, const CString& strBasePath);

#include "suite/UsedInstallations.h"

#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

#include <algorithm>
#include <vector>

CString UsedInstallationsPath(const CString& strBasePath)
{
    return SuiteFolderPath(strBasePath, SuiteFolder::Install) + "\\Installationen.dat";
}

void NoteUsedInstallation(const CString& strSkeletonFolder, const CString& strBasePath)
{
    const CString strRecord = strSkeletonFolder.Left(strSkeletonFolder.ReverseFind('\\') + 1) + ZENTAVO_INSTALL_RECORD_NAME;
    if (!PathExists(strRecord))
        return;
    const CString strList = UsedInstallationsPath(strBasePath);
    std::vector<CString> listed;
    ReadLineFile(strList, listed);
    if (std::find(listed.begin(), listed.end(), strRecord) != listed.end())
        return;
    listed.push_back(strRecord);
    CString strError;
    WriteLineFile(strList, listed, strError);
}

/*
 * Reads and writes the update check's setting files in the data folder through the settings
 * helpers.
 */
#include "shell/UpdateFiles.h"

#include "settings/SettingFiles.h"

namespace zentavo {

void CountUpdateSearch(const CString& strBasePath, int& rCount)
{
    const CString strPath = SuiteFilePath(strBasePath, SuiteFile::UpdateSearchCount);
    ReadSettingInt(strBasePath, SuiteFile::UpdateSearchCount, rCount);
    // A read value of 9 becomes 10 and is written, then the next test writes 0, so the stored
    // count stays below 10.
    if (rCount < 10) {
        ++rCount;
        TryWriteSettingInt(strPath, rCount);
    }
    if (rCount == 10) {
        rCount = 0;
        TryWriteSettingInt(strPath, rCount);
    }
}

void ReadInstalledVersion(const CString& strBasePath, CString& rMarker)
{
    ReadSettingString(strBasePath, SuiteFile::InstalledVersion, rMarker);
}

void WriteFoundVersion(const CString& strBasePath, const CString& strMarker)
{
    TryWriteSettingString(SuiteFilePath(strBasePath, SuiteFile::FoundVersion), strMarker);
}

}  // namespace zentavo

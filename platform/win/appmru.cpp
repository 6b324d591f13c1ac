/*
 * Keeps a most-recent-first list of file paths, capped at m_nSize entries, stores it in an INI
 * file under the user's config folder and rebuilds the numbered recent-file items of a menu from
 * it. ReadList replaces the entries from the File1..FileN keys of one group, and WriteList writes
 * them back. Add changes only the list in memory, so a WriteList must follow for a change to reach
 * the file. UpdateMenu runs during a menu's command-UI update.
 */
#include "platform/win/appmru_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/cmdtarget.h"
#include "platform/win/menu.h"
#include "platform/win/wndconst.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const char kSection[] = "Recent File List";

// A key or profile name becomes one folder or file name: no separators, no "." or "..".
QString SafeName(const CString& strName)
{
    QString name = AfxToQString(strName);
    // Both separators become "_", so a key "a/b\c" names the folder "a_b_c".
    name.replace('/', '_').replace('\\', '_');
    // An empty, "." or ".." name becomes "_", so the path never stays in or climbs out of the
    // config folder.
    if (name.isEmpty() || name == "." || name == "..")
        name = "_";
    return name;
}

} // namespace

CRecentFileList::CRecentFileList(const CString& strKey, const CString& strProfile, int nSize)
    : m_strKey(strKey), m_strProfile(strProfile), m_nSize(nSize)
{
}

CString CRecentFileList::FilePath() const
{
    // An unset and an empty variable both fall back, e.g. key "App", profile "Main" gives
    // ~/.config/App/Main.ini.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return AfxFromQString(base + "/" + SafeName(m_strKey) + "/" + SafeName(m_strProfile) + ".ini");
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    // The copy stays valid while entries are erased, even when the argument points into one of
    // them.
    CString path(lpszPathName);
    // Windows paths compare without regard to case.
    std::erase_if(m_entries, [&](const CString& entry) { return entry.CompareNoCase(path) == 0; });
    // With size 4 and entries A,B,C,D, adding "b" gives b,A,C,D; adding "E" then gives E,b,A,C
    // once the fifth entry is cut off.
    m_entries.insert(m_entries.begin(), path);
    if (int(m_entries.size()) > m_nSize)
        m_entries.resize(size_t(m_nSize));
}

void CRecentFileList::ReadList()
{
    QSettings settings(AfxToQString(FilePath()), QSettings::IniFormat);
    settings.beginGroup(kSection);
    m_entries.clear();
    // Empty or missing keys are skipped and later ones close up: File1=a, File3=c gives the
    // entries a, c.
    for (int i = 1; i <= m_nSize; ++i) {
        QString value = settings.value(QString("File%1").arg(i)).toString();
        if (!value.isEmpty())
            m_entries.push_back(AfxFromQString(value));
    }
}

void CRecentFileList::WriteList() const
{
    QSettings settings(AfxToQString(FilePath()), QSettings::IniFormat);
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_nSize; ++i) {
        QString key = QString("File%1").arg(i);
        // Keys past the list's end are removed, so a shorter list leaves no names from an earlier
        // write.
        if (size_t(i) <= m_entries.size())
            settings.setValue(key, AfxToQString(m_entries[size_t(i - 1)]));
        else
            settings.remove(key);
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu)
        return;
    // The first item's text is saved on the first call, before any deletion; it is the grayed item
    // shown while the list is empty.
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(ID_FILE_MRU_FIRST, m_strOriginal, MF_BYCOMMAND);
    for (int i = 0; i < m_nSize; ++i)
        pMenu->DeleteMenu(UINT(ID_FILE_MRU_FIRST + i), MF_BYCOMMAND);
    // This keeps DoUpdate from enabling or graying the item by handler lookup afterwards.
    pCmdUI->m_bEnableChanged = TRUE;
    // The early return also keeps the size minus one below from wrapping round.
    if (m_entries.empty()) {
        pMenu->InsertMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FIRST, m_strOriginal);
        return;
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        CString strPath = m_entries[i];
        strPath.Replace("&", "&&");   // a "&" of the name is no mnemonic
        CString strText;
        // A path "C:\R&D\a.txt" in first place shows as "&1 C:\R&&D\a.txt", with "1" as its
        // mnemonic.
        strText.Format("&%d %s", int(i + 1), strPath.GetString());
        pMenu->InsertMenu(pCmdUI->m_nIndex + UINT(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FIRST + i, strText);
    }
    // The frame's update loop goes on after the entries.
    pCmdUI->m_nIndex += UINT(m_entries.size()) - 1;
    pCmdUI->m_nIndexMax = UINT(pMenu->GetMenuItemCount());
}

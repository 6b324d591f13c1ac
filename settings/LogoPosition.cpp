#include "settings/LogoPosition.h"

#include "settings/SettingFiles.h"

namespace zentavo {

const CPoint kDefaultLogoScreen{-40, 470};
const CPoint kDefaultLogoPrint{550, -40};

namespace {

// How far from the origin a corner may lie and still be on a sheet: the screen form is 1000
// units high and wide, and 50 inches on paper are more than the long side of the largest sheet.
constexpr int kScreenReach = 1000;
constexpr int kPaperReach = 5000;

BOOL WithinReach(CPoint pt, int nReach)
{
    return pt.x >= -nReach && pt.x <= nReach && pt.y >= -nReach && pt.y <= nReach;
}

}  // namespace

void ReadLogoPosition(const CString& strBasePath, CPoint& rScreen, CPoint& rPrint)
{
    int nValues[4] = {rScreen.y, rScreen.x, rPrint.y, rPrint.x};
    ReadSettingInts(strBasePath, SuiteFile::LogoPosition, nValues, 4);
    const CPoint ptScreen(nValues[1], nValues[0]);
    const CPoint ptPrint(nValues[3], nValues[2]);
    if (WithinReach(ptScreen, kScreenReach) && WithinReach(ptPrint, kPaperReach)) {
        rScreen = ptScreen;
        rPrint = ptPrint;
    } else {
        rScreen = kDefaultLogoScreen;
        rPrint = kDefaultLogoPrint;
    }
}

}  // namespace zentavo

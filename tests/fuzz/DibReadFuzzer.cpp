// libFuzzer target: any bytes as a .bmp file through CDib::Read, then drawn; nothing may crash or
// read past the data. Message boxes are answered at once.
#include "shell/Dib.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const kPath = "C:\\Fuzz.bmp";

void SetUpOnce()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "dib_read_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    AfxSetModalHook([](const AfxModalRequest&, AfxModalAnswer& answer) {
        answer.nResult = IDOK;
        return true;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SetUpOnce();
    {
        CFile out(kPath, CFile::modeCreate | CFile::modeWrite);
        out.Write(pData, UINT(nSize));
        out.Close();
    }
    CFile in(kPath, CFile::modeRead);
    CDib dib;
    if (dib.Read(&in)) {
        CImageDC dc(AFX_DEVICE_DESC::Screen(64, 64));
        dib.MakeHalftonePalette(&dc);
        dib.ApplyPalette(&dc, FALSE);
        dib.Draw(&dc, CPoint(0, 0), CSize(64, 64));
    }
    return 0;
}

// Zentavo's dialogs that open on a file of the data folder, each opened and left over a file near
// the read bound against the same over an ordinary file: the notes over a note of 3.9 MB (of
// ordinary lines, of 1.3 million short ones, of one long line), the invoice management over an
// open-invoice list of 3.9 MB, the product list over 100,000 lines. Each within twice its ordinary
// time, or under half a second.
#include "BenchHarness.h"

#include "tests/shell/ZentavoFixture.h"

#include "resources/zentavo/resource.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace zentavo;

namespace {

// Lines of a given form, each ended by CR LF, up to about nBytes or nLines.
std::string LinesOf(size_t nBytes, const std::function<std::string(int)>& line, int nLines = 0)
{
    std::string text;
    for (int n = 1; nLines ? n <= nLines : text.size() < nBytes; ++n)
        text += line(n) + "\r\n";
    return text;
}

// One line of the words repeated, about nBytes long, ended by CR LF.
std::string OneLineOf(size_t nBytes, const std::string& words)
{
    std::string text;
    while (text.size() + words.size() <= nBytes)
        text += words;
    return text + "\r\n";
}

class ZentavoWithFiles : public ZentavoTest {
public:
    void Open()
    {
        SetUp();
        AnswerWelcomeBox(m_script);
        if (!Start()) {
            std::fprintf(stderr, "Zentavo does not start\n");
            std::exit(2);
        }
    }
    // The command's dialog, left at once (with Escape's answer) once it is open.
    double OpenAndLeave(UINT nCommand, UINT nDialog, int nRuns)
    {
        return CBenchRun::MedianSeconds(nRuns, [&] {
            m_script.Dialog(nDialog, [](CDialog& d) { d.EndDialog(IDCANCEL); });
            Command(nCommand);
        });
    }
    void Leave()
    {
        Close();
        TearDown();
    }

private:
    void TestBody() override {}
    CTestScript m_script;
};

struct DialogCase {
    const char* pszName;
    UINT nCommand;
    UINT nDialog;
    const char* pszFile;
    std::string strOrdinary;
    std::string strLarge;
};

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    const size_t nLarge = run.Quick() ? 40000 : 3900000;
    auto noteLine = [](int n) { return "Notiz Zeile " + std::to_string(n) + ": Lieferung an Kunde, Rückruf erbeten"; };
    auto shortNoteLine = [](int n) { return std::string(1, char('a' + n % 26)); };   // 1.3 million in 3.9 MB
    auto listLine = [](int n) { return "Datum 05.06.2026  -  Rechnungsnummer " + std::to_string(n); };
    auto productLine = [](int n) {
        switch (n % 4) {
        case 1: return "Produkt " + std::to_string(n / 4 + 1);
        case 2: return std::string("Stück");
        case 3: return std::string("12,50 \x80 ");
        default: return std::string("");
        }
    };
    const DialogCase kCases[] = {
        {"notes", ID_NOTES_DLG, IDD_NOTES, "Notiz1.dat", LinesOf(2000, noteLine), LinesOf(nLarge, noteLine)},
        {"notes of short lines", ID_NOTES_DLG, IDD_NOTES, "Notiz1.dat", LinesOf(2000, noteLine),
         LinesOf(nLarge, shortNoteLine)},
        {"notes of one long line", ID_NOTES_DLG, IDD_NOTES, "Notiz1.dat", LinesOf(2000, noteLine),
         OneLineOf(nLarge, "Lieferung an Kunde, Rückruf erbeten ")},
        {"invoice management", ID_INVOICE_MANAGER_DLG, IDD_INVOICE_MANAGER, "RechnungListenfeldOffeneRechnungen.dat",
         LinesOf(2000, listLine), LinesOf(nLarge, listLine)},
        {"product list", ID_PRODUCT_LIST, IDD_PRODUCT_LIST, "Produktdaten1.dat", LinesOf(0, productLine, 80),
         LinesOf(0, productLine, run.Quick() ? 1000 : 100000)},
    };
    const int nRuns = run.Repeats(5);
    for (const DialogCase& c : kCases) {
        double dSeconds[2] = {};
        for (int i = 0; i < 2; ++i) {
            run.FreshDriveRoot();
            ZentavoWithFiles zentavo;
            zentavo.Open();
            WriteFile(DataFile(c.pszFile), i == 0 ? c.strOrdinary : c.strLarge);
            dSeconds[i] = zentavo.OpenAndLeave(c.nCommand, c.nDialog, nRuns);
            zentavo.Leave();
        }
        const double dGoal = dSeconds[1] < 0.5 ? 0 : 2.0;
        run.Ratio(std::string(c.pszName) + " over a large file", dSeconds[1], "an ordinary file", dSeconds[0], dGoal);
    }
    return run.Result();
}

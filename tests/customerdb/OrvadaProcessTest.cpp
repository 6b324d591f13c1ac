// The real Orvada program as its own process: its window seen from here, one instance only, and
// a close request from another process.
#include "CustomerDataFolder.h"
#include "customerdb/NewCustomerDatabase.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdlib>

using namespace orvada;

namespace {

const char kTitle[] = "Orvada - Datenbank Bereit";

// Polls (real time: the programs are real) until bDone holds; FALSE when it never did.
template <class Done>
bool WaitUntil(Done bDone)
{
    QElapsedTimer timer;
    timer.start();
    while (!bDone()) {
        if (timer.elapsed() > 20000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class OrvadaProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CreateCustomerDatabase("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb"), S_OK);
    }
    void TearDown() override
    {
        for (QProcess* pProcess : {&m_first, &m_second}) {
            if (pProcess->state() != QProcess::NotRunning) {
                pProcess->kill();
                pProcess->waitForFinished(5000);
            }
        }
    }
    void StartOrvada(QProcess& process)
    {
        process.start(ORVADA_PROGRAM, QStringList());
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    CTestRuntimeFolder m_runtime;
    CustomerDataFolder m_data;
    QProcess m_first;
    QProcess m_second;
};

TEST_F(OrvadaProcess, ASecondStartEndsAndACloseRequestEndsTheFirst)
{
    // The installation brings an empty status file; the one left here is the last run's.
    m_data.WriteFile("SicherungOKDatenbank.dat", "NO");
    StartOrvada(m_first);
    ASSERT_TRUE(WaitUntil([] { return FindWindowA(NULL, kTitle) != nullptr; })) << "Orvada's window never appeared";
    HWND hWnd = FindWindowA(NULL, kTitle);
    EXPECT_FALSE(IsIconic(hWnd));
    // The status file is written after the old hand-over is gone: the start-up is through.
    ASSERT_TRUE(WaitUntil([this] { return m_data.ReadFile("SicherungOKDatenbank.dat") == ""; }));
    EXPECT_EQ(m_data.ReadFile("SicherungOKDatenbank.dat"), "");

    // What a receiver left there must survive a second start.
    m_data.WriteFile("Name.dat", "Alt\r\n\r\n\r\n\r\n");
    StartOrvada(m_second);
    ASSERT_TRUE(m_second.waitForFinished(20000));
    EXPECT_EQ(m_second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_second.exitCode(), 0);
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "Alt\r\n\r\n\r\n\r\n");
    EXPECT_EQ(FindWindowA(NULL, kTitle), hWnd);
    EXPECT_EQ(m_first.state(), QProcess::Running);

    ASSERT_TRUE(PostMessage(hWnd, WM_CLOSE, 0, 0));
    ASSERT_TRUE(m_first.waitForFinished(20000));
    EXPECT_EQ(m_first.exitCode(), 0);
    EXPECT_TRUE(WaitUntil([] { return FindWindowA(NULL, kTitle) == nullptr; }));
    // Closed from outside: no address is handed over.
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "Alt\r\n\r\n\r\n\r\n");
}

} // namespace

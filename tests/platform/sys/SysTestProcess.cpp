/*
 * Starts the test helper program with QProcess, either directly or under another account through
 * setpriv, and gives the test ways to read its output line by line, wait for it to end, close its
 * input or kill it. Each wait is bounded to five seconds. The destructor ends a helper that is
 * still running, killing it if closing its input does not end it in time.
 */
#include "SysTestProcess.h"

#include <cstdlib>

HelperProcess::HelperProcess(const QStringList& arguments)
{
    m_process.start(SYS_TEST_HELPER, arguments);
    m_process.waitForStarted();
}

HelperProcess::HelperProcess(const QStringList& arguments, unsigned nAccount)
{
    const QString account = QString::number(nAccount);
    // setpriv sets the real and effective user and group ids to nAccount and drops the
    // supplementary groups; the helper path and its own arguments follow.
    m_process.start("setpriv", QStringList{"--reuid=" + account, "--regid=" + account, "--clear-groups", SYS_TEST_HELPER} + arguments);
    m_process.waitForStarted();
}

HelperProcess::~HelperProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            Kill();
    }
}

std::string HelperProcess::ReadLine()
{
    // Waits for a whole line, since readLine could otherwise return a partial one.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return std::string();
    }
    return m_process.readLine().trimmed().toStdString();
}

bool HelperProcess::WaitForExit()
{
    return m_process.waitForFinished(5000) && m_process.exitStatus() == QProcess::NormalExit;
}

int HelperProcess::EndWithWindowOpen()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

void HelperProcess::Kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

// The helper process of the system tests, started with the test's runtime folder.
#pragma once

#include <QProcess>
#include <QStringList>

#include <string>

class HelperProcess {
public:
    explicit HelperProcess(const QStringList& arguments);
    // The same run as another account (by root, through setpriv).
    HelperProcess(const QStringList& arguments, unsigned nAccount);
    ~HelperProcess();
    // The next line the helper prints, without its line end ("" after a time-out).
    std::string ReadLine();
    bool WaitForExit();
    // Closes the helper's standard input, which ends it with its window still open; its exit code.
    int EndWithWindowOpen();
    void Kill();
    qint64 Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

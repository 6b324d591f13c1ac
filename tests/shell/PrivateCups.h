// A print server of the test's own: CUPS' scheduler, unprivileged where it can be, on a free
// loopback port, with its configuration, spool, logs and output in a temporary folder, and one
// queue "Testdrucker" as the default printer. The queue's driver passes each job's document
// unchanged (CUPS' copy filter) to a file: device, so the file is what the program sent.
#pragma once

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class QProcess;

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();   // ends the server
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // The programs of CUPS this needs, or the first one missing ("" when all are there).
    static std::string MissingProgram();
    // Starts the server and sets the queue up; false with the reason when it could not.
    bool Start(std::string& strFailure);
    // Starts it as the only print system the test's process sees: no default printer of the
    // user's own, no PDF file instead of a printer. The destructor gives HOME back.
    bool StartAsTheOnlyPrinter(std::string& strFailure);
    // "127.0.0.1:<port>", for CUPS_SERVER.
    std::string Server() const;
    // Waits at most nTimeoutMs for the queue to have no job left and the output to be a whole
    // document; its content, "" when it did not come in time. The output is taken away, so that
    // the next call waits for the next job's document.
    std::string WaitForOutput(int nTimeoutMs) const;
    // The scheduler's log, for a failure's message.
    std::string Log() const;

private:
    bool Run(const std::string& strProgram, const std::vector<std::string>& args, std::string* pOutput = nullptr) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    std::string m_strOldHome;
    bool m_bHomeReplaced = false;
    int m_nPort = 0;
    std::unique_ptr<QProcess> m_pScheduler;
};

/*
 * Runs a CUPS scheduler of the test's own from a temporary folder: Start writes its configuration
 * and the driver there, launches cupsd, polls lpstat until the scheduler answers, then adds the
 * queue with lpadmin and makes it the default. StartAsTheOnlyPrinter then points CUPS_SERVER and
 * HOME at this server, so the program under test reaches only this queue. WaitForOutput polls the
 * queue and the file: device's output file. The destructor gives HOME back and stops the
 * scheduler. Server gives a usable address only after Start has picked the port.
 */
#include "PrivateCups.h"

#include "platform/test/filecontent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

const char kScheduler[] = "/usr/sbin/cupsd";
const char kAdmin[] = "/usr/sbin/lpadmin";
const char kStatus[] = "/usr/bin/lpstat";
const char kCopyFilter[] = "/usr/lib/cups/filter/gziptoany";

// A4 with 5 mm margins; every PDF document goes to the device as it came.
const char kDriver[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTDRU.PPD"
*Manufacturer: "Test"
*Product: "(Testdrucker)"
*ModelName: "Testdrucker"
*ShortNickName: "Testdrucker"
*NickName: "Testdrucker"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "14.17 14.17 581.1 827.72"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595.28 841.89"
)ppd";

// Binding to port 0 lets the kernel choose a free loopback port, which getsockname then reads
// back. The socket is closed before cupsd binds that port. The result is 0 when the bind or the
// lookup fails.
int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof(address);
    int nPort = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
        nPort = ntohs(address.sin_port);
    close(fd);
    return nPort;
}

// Truncates any earlier content. The stream's state after the write makes the result false when
// the file could not be opened or written.
bool WriteText(const QString& path, const std::string& strText)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << strText;
    return bool(out);
}

std::string ReadText(const QString& path)
{
    return AfxTestFileContent(path.toStdString());
}

// A whole PDF ends with its end-of-file marker.
bool WholeDocument(const std::string& strContent)
{
    // Trailing CR, LF and spaces are skipped. For "%PDF-1.4 … %%EOF\r\n", nEnd is the final 'F',
    // and the five characters from nEnd - 4 are "%%EOF". The nEnd >= 4 check keeps the subtraction
    // from wrapping. An empty string gives npos and so false.
    const size_t nEnd = strContent.find_last_not_of("\r\n ");
    return strContent.rfind("%PDF", 0) == 0 && nEnd != std::string::npos && nEnd >= 4 &&
           strContent.compare(nEnd - 4, 5, "%%EOF") == 0;
}

// CUPS opens a file: address under /dev/ as a device and never creates it: the queue's folder
// stays out of a temporary folder there (/dev/shm).
QString SchedulerFolderTemplate()
{
    // For example, with a temporary path of "/dev/shm" the template becomes
    // "/tmp/zentavo-cups-XXXXXX", and QTemporaryDir fills in the X's.
    const QString base = QDir::tempPath().startsWith("/dev/") ? QString("/tmp") : QDir::tempPath();
    return base + "/zentavo-cups-XXXXXX";
}

} // namespace

PrivateCups::PrivateCups() : m_dir(SchedulerFolderTemplate()) {}

PrivateCups::~PrivateCups()
{
    // CUPS_SERVER is unset whatever its value was before, because StartAsTheOnlyPrinter overwrote
    // it.
    if (m_bHomeReplaced) {
        setenv("HOME", m_strOldHome.c_str(), 1);
        unsetenv("CUPS_SERVER");
    }
    if (!m_pScheduler)
        return;
    // The scheduler gets SIGTERM and five seconds to end. Only after that is it killed.
    m_pScheduler->terminate();
    if (!m_pScheduler->waitForFinished(5000)) {
        m_pScheduler->kill();
        m_pScheduler->waitForFinished(2000);
    }
}

std::string PrivateCups::MissingProgram()
{
    // Checks the programs in this order and reports the first one that is not executable.
    for (const char* pszProgram : {kScheduler, kAdmin, kStatus, kCopyFilter}) {
        if (access(pszProgram, X_OK) != 0)
            return pszProgram;
    }
    return "";
}

bool PrivateCups::Run(const std::string& strProgram, const std::vector<std::string>& args, std::string* pOutput) const
{
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);
    QProcess process;
    // Merging stdout and stderr lets failure messages carry what the tool complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The answers are read in English, whatever the desktop's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(strProgram), arguments);
    // A run that has not finished after ten seconds is killed and counts as failed. Its partial
    // output is still handed back.
    const bool bFinished = process.waitForFinished(10000);
    if (!bFinished)
        process.kill();
    if (pOutput)
        *pOutput = process.readAll().toStdString();
    return bFinished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivateCups::Start(std::string& strFailure)
{
    if (!m_dir.isValid()) {
        strFailure = "no temporary folder";
        return false;
    }
    // As root the scheduler runs its filters as the user lp, who must reach the folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    // These are the folders that cups-files.conf names; "out" receives the file: device's job.
    for (const char* pszFolder : {"root", "spool", "tmp", "cache", "state", "log", "out"})
        QDir(m_dir.path()).mkpath(pszFolder);
    m_nPort = FreeLoopbackPort();
    const std::string strRoot = m_dir.path().toStdString();
    // "FileDevice Yes" is what lets the queue use a file: URI as its device.
    std::string strFiles = "ServerRoot " + strRoot + "/root\nRequestRoot " + strRoot + "/spool\nTempDir " + strRoot +
                           "/tmp\nCacheDir " + strRoot + "/cache\nStateDir " + strRoot + "/state\nAccessLog " + strRoot +
                           "/log/access_log\nErrorLog " + strRoot + "/log/error_log\nPageLog " + strRoot +
                           "/log/page_log\nPrintcap " + strRoot + "/state/printcap\nFileDevice Yes\n";
    // When run as root, only SystemGroup is set. Otherwise the scheduler runs as the current user
    // and group. If either lookup fails, none of these lines is added.
    if (geteuid() == 0) {
        strFiles += "SystemGroup root\n";
    } else {
        const passwd* pUser = getpwuid(geteuid());
        const group* pGroup = getgrgid(getegid());
        if (pUser && pGroup)
            strFiles += std::string("User ") + pUser->pw_name + "\nGroup " + pGroup->gr_name + "\nSystemGroup " +
                        pGroup->gr_name + "\n";
    }
    // The scheduler listens only on loopback at the chosen port, with no browsing and no
    // authentication. Every location is allowed, so lpadmin can work without credentials.
    const std::string strConf = "Listen 127.0.0.1:" + std::to_string(m_nPort) +
                                "\nLogLevel info\nBrowsing No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    const QString root = m_dir.filePath("root");
    if (!WriteText(root + "/cups-files.conf", strFiles) || !WriteText(root + "/cupsd.conf", strConf) ||
        !WriteText(m_dir.filePath("Testdrucker.ppd"), kDriver)) {
        strFailure = "the configuration could not be written";
        return false;
    }
    m_pScheduler = std::make_unique<QProcess>();
    m_pScheduler->setProcessChannelMode(QProcess::MergedChannels);
    m_pScheduler->setStandardOutputFile(m_dir.filePath("log/stdout"));
    // A test process that dies, however it dies, takes its scheduler with it.
    m_pScheduler->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // "-f" keeps cupsd in the foreground, so the QProcess stays attached to the scheduler itself.
    m_pScheduler->start(kScheduler, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!m_pScheduler->waitForStarted(5000)) {
        strFailure = "cupsd did not start";
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    std::string strStatus;
    // Polls every 100 ms until "lpstat -r" reports "is running". It gives up after ten seconds, or
    // as soon as cupsd has exited, and includes the log in the failure.
    while (!Run(kStatus, {"-h", Server(), "-r"}, &strStatus) || strStatus.find("is running") == std::string::npos) {
        if (waited.elapsed() > 10000 || m_pScheduler->state() == QProcess::NotRunning) {
            strFailure = "cupsd did not answer: " + Log();
            return false;
        }
        QThread::msleep(100);
    }
    std::string strOutput;
    // "-E" enables the queue and makes it accept jobs. The second call makes it the default.
    // strOutput holds the output of whichever call ran last, and a failed first call skips the
    // second.
    if (!Run(kAdmin, {"-h", Server(), "-p", "Testdrucker", "-E", "-v", "file://" + strRoot + "/out/job", "-P",
                      m_dir.filePath("Testdrucker.ppd").toStdString()},
             &strOutput) ||
        !Run(kAdmin, {"-h", Server(), "-d", "Testdrucker"}, &strOutput)) {
        strFailure = "the queue could not be set up: " + strOutput;
        return false;
    }
    return true;
}

bool PrivateCups::StartAsTheOnlyPrinter(std::string& strFailure)
{
    if (!Start(strFailure))
        return false;
    // Set only after Start, so Server() already holds the real port.
    setenv("CUPS_SERVER", Server().c_str(), 1);
    // CUPS reads the user's own default printer from ~/.cups.
    m_strOldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    m_bHomeReplaced = true;
    // The empty temporary home holds no ~/.cups, so no default printer of the user's own applies.
    setenv("HOME", m_home.path().toUtf8().constData(), 1);
    // With these removed, nothing redirects printing into a PDF file or names another destination.
    unsetenv("ZENTAVO_PRINT_TO_PDF");
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    return true;
}

std::string PrivateCups::Server() const
{
    // Before Start this gives port 0.
    return "127.0.0.1:" + std::to_string(m_nPort);
}

std::string PrivateCups::WaitForOutput(int nTimeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    const QString output = m_dir.filePath("out/job");
    for (;;) {
        std::string strJobs;
        // An empty "lpstat -o" listing means no job is left. A failed lpstat counts as a queue
        // that is not empty.
        const bool bQueueEmpty = Run(kStatus, {"-h", Server(), "-o", "Testdrucker"}, &strJobs) && strJobs.empty();
        const std::string strContent = ReadText(output);
        if (bQueueEmpty && WholeDocument(strContent)) {
            // Removing the file makes the next call wait for the next job's document instead of
            // returning this one again.
            QFile::remove(output);
            return strContent;
        }
        // The timeout is checked only after a look, so even a timeout of 0 checks once.
        if (waited.elapsed() > nTimeoutMs)
            return "";
        QThread::msleep(200);
    }
}

std::string PrivateCups::Log() const
{
    // The error log comes first, then the scheduler's own console output.
    return ReadText(m_dir.filePath("log/error_log")) + ReadText(m_dir.filePath("log/stdout"));
}

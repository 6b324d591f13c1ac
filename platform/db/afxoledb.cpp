/*
 * Opens a database named by an initialization string. A wide string is first narrowed to
 * Windows-1252, then the "Data Source" value is taken out and opened as an existing file, never
 * created, into the data source's shared connection. A session holds the same connection, so
 * closing either one drops only its own reference.
 */
#include "platform/db/afxoledb.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"
#include "platform/db/afxdbconnection_p.h"

namespace {

std::string Trimmed(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t");
    size_t last = s.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The value of one key of "key=value;key=value" (keys without regard to case; values may be quoted).
std::string InitializationValue(const std::string& text, const char* pszKey)
{
    size_t start = 0;
    // Using <= means the empty text after a final ';' is still examined; the loop stops after the
    // last pair.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        std::string pair = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t eq = pair.find('=');
        // The first matching key wins. For "Provider=X; Data Source='a.db'", the second pair's
        // trimmed key matches and the value becomes a.db without its quotes.
        if (eq != std::string::npos && CString(Trimmed(pair.substr(0, eq))).CompareNoCase(pszKey) == 0) {
            std::string value = Trimmed(pair.substr(eq + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return std::string();
}

} // namespace

std::string AfxOleStringToCp1252(LPCOLESTR wsz)
{
    std::u16string units;
    for (const OLECHAR* p = wsz; p && *p; ++p)
        units += *p <= 0xFFFF ? char16_t(*p) : u'?';
    return AfxUtf16ToCp1252(units);
}

HRESULT CDataSource::OpenFromInitializationString(LPCOLESTR szInitializationString, bool fPromptForInfo)
{
    return OpenFromInitializationString(AfxOleStringToCp1252(szInitializationString).c_str(), fPromptForInfo);
}

HRESULT CDataSource::OpenFromInitializationString(const char* szInitializationString, bool)
{
    // The old connection is dropped first, so a failed open leaves the data source closed.
    Close();
    std::string path = InitializationValue(szInitializationString ? szInitializationString : "", "Data Source");
    if (path.empty())
        return E_FAIL;
    return CDatabaseConnection::Open(AfxNativePath(path.c_str()), false, m_connection);
}

void CDataSource::Close()
{
    m_connection.reset();
}

HRESULT CSession::Open(const CDataSource& dataSource)
{
    // E_FAIL if the data source was never opened or has been closed.
    m_connection = dataSource.m_connection;
    return m_connection ? S_OK : E_FAIL;
}

void CSession::Close()
{
    m_connection.reset();
}

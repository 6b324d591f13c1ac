// The change journal as earlier builds wrote it, and as the previous release (commit 866b7ac) reads
// it at every start, written here from that release's source so that the test needs no history:
// only "Data\.~Aenderungsjournal.zsave", head "Zentavo-Aenderung 1", each file as
// "<name length> <size>\n<name><bytes>\n", then "Ende <count> <check sum>\n", the check sum being
// FNV-1a over everything before "Ende" as 16 hexadecimal digits. A complete journal's files are
// written whole; the journal is removed whatever it holds.
#pragma once

#include "suite/ChangeJournal.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline constexpr char kPreviousReleaseJournalName[] = ".~Aenderungsjournal.zsave";

inline std::string EarlierBuildCheckSum(const std::string& bytes)
{
    uint64_t nSum = 14695981039346656037ULL;
    for (const char c : bytes)
        nSum = (nSum ^ uint8_t(c)) * 1099511628211ULL;
    char szSum[24];
    std::snprintf(szSum, sizeof szSum, "%016llx\n", static_cast<unsigned long long>(nSum));
    return szSum;
}

// A journal of version 1, which records nothing of what the files held before.
inline std::string EarlierBuildJournal(const std::vector<ChangedFile>& files)
{
    std::string journal = "Zentavo-Aenderung 1\n";
    for (const ChangedFile& file : files) {
        journal += std::to_string(file.strPath.GetLength()) + " " + std::to_string(file.strBytes.GetLength()) + "\n";
        journal += std::string(file.strPath.GetString(), size_t(file.strPath.GetLength()));
        journal += std::string(file.strBytes.GetString(), size_t(file.strBytes.GetLength())) + "\n";
    }
    return journal + "Ende " + std::to_string(files.size()) + " " + EarlierBuildCheckSum(journal);
}

// A journal of version 2, of the build before this one, which knows what each file held but no file
// that goes: this build's journal of a change that removes none, under that version's head.
inline std::string SecondVersionJournal(const CString& strThisBuilds)
{
    const std::string journal(strThisBuilds.GetString(), size_t(strThisBuilds.GetLength()));
    const size_t nEnd = journal.rfind("Ende ");
    const std::string body = "Zentavo-Aenderung 2\n" + journal.substr(20, nEnd - 20);
    const std::string count = journal.substr(nEnd + 5, journal.find(' ', nEnd + 5) - nEnd - 5);
    return body + "Ende " + count + " " + EarlierBuildCheckSum(body);
}

namespace previous_release {

// A decimal count of at most 10 digits at pos, ended by end.
inline bool ReadCount(const std::string& bytes, size_t& pos, char end, size_t& count)
{
    const size_t start = pos;
    unsigned long long value = 0;
    for (; pos < bytes.size() && pos - start < 10 && bytes[pos] >= '0' && bytes[pos] <= '9'; ++pos)
        value = value * 10 + unsigned(bytes[pos] - '0');
    if (pos == start || pos >= bytes.size() || bytes[pos] != end || value > 0x7fffffff)
        return false;
    ++pos;
    count = size_t(value);
    return true;
}

// That release's temporaries: ".~" and ".zsave" as spelled, around at least eight characters.
inline bool IsTemporary(const std::string& part)
{
    return part.size() > 15 && part.compare(0, 2, ".~") == 0 && part.compare(part.size() - 6, 6, ".zsave") == 0;
}

inline bool IsNameBelowDataFolder(const std::string& name)
{
    for (size_t start = 0;;) {
        const size_t end = name.find('\\', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == ".." || part.find_first_of("/:") != std::string::npos
            || part.find('\0') != std::string::npos || IsTemporary(part))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// The files of a complete journal; false for anything else.
inline bool Parse(const std::string& bytes, std::vector<std::pair<std::string, std::string>>& files)
{
    const std::string head = "Zentavo-Aenderung 1\n";
    if (bytes.compare(0, head.size(), head) != 0)
        return false;
    for (size_t pos = head.size();;) {
        const size_t endAt = pos;
        if (bytes.compare(pos, 5, "Ende ") == 0) {
            pos += 5;
            size_t count = 0;
            return ReadCount(bytes, pos, ' ', count) && count == files.size()
                && bytes.substr(pos) == EarlierBuildCheckSum(bytes.substr(0, endAt));
        }
        size_t nameLength = 0, size = 0;
        if (!ReadCount(bytes, pos, ' ', nameLength) || !ReadCount(bytes, pos, '\n', size)
            || nameLength > bytes.size() - pos || size >= bytes.size() - pos - nameLength)
            return false;
        std::string name = bytes.substr(pos, nameLength);
        std::string content = bytes.substr(pos + nameLength, size);
        pos += nameLength + size;
        if (bytes[pos++] != '\n' || !IsNameBelowDataFolder(name))
            return false;
        files.emplace_back(name, content);
    }
}

} // namespace previous_release

// The previous release's start over the data folder: its journal rolled forward and removed.
inline void PreviousReleaseStart(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path journal = dataFolder / kPreviousReleaseJournalName;
    std::ifstream in(journal, std::ios::binary);
    if (!in)
        return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::vector<std::pair<std::string, std::string>> files;
    if (previous_release::Parse(bytes, files)) {
        for (auto [name, content] : files) {
            for (char& c : name)
                c = c == '\\' ? '/' : c;
            std::ofstream(dataFolder / name, std::ios::binary) << content;
        }
    }
    std::filesystem::remove(journal);
}

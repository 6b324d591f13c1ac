// The PDF file of a print job, written as a save: Qt writes the pages into memory, and only a job
// that ended puts them into the file, through a temporary beside it that takes the old file's place
// whole, so that a job refused, cancelled or failed leaves the old file as it was. The file is
// written only where a save may write: never through another account's link. For the layer's own
// sources.
#pragma once

#include "platform/core/afxfile.h"
#include "platform/core/afxstr.h"

#include <string>

class AfxPdfOutput {
public:
    AfxPdfOutput() = default;
    ~AfxPdfOutput();
    AfxPdfOutput(const AfxPdfOutput&) = delete;
    AfxPdfOutput& operator=(const AfxPdfOutput&) = delete;

    // Starts the save of the file and the memory the pages go into; false with FailureText().
    bool Open(const CString& strPath);
    // Where Qt writes the pages: the memory, by a name Qt can open.
    std::string PagesPath() const;
    // Puts the pages into the file; false with FailureText(), and the old file is kept.
    bool Finish();
    // Drops the pages and the save; the old file stays.
    void Discard();
    // The layer's message on why Open or Finish failed; "" after a success.
    const CString& FailureText() const { return m_strFailure; }

private:
    bool Fail(const CFileException& error);
    void CloseMemory();

    CFile m_file;
    int m_fdPages = -1;
    CString m_strFailure;
};

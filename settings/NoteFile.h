// One page of the notes: the page's text in the code page, its lines separated by CR LF, nothing
// added before or after; an empty page is an empty file.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Appends every line of the file, each followed by CR LF, to rText; a last line without its end
// counts as a line. A missing file, or one that cannot be read whole, throws CFileException*.
void ReadNoteFile(LPCTSTR pszPath, CString& rText);
// The bytes of a page's file: its text byte for byte.
CString NoteFileBytes(const CString& strText);
// Replaces the file with the text byte for byte. A failed write throws CFileException*; the file
// then keeps its old content.
void WriteNoteFile(LPCTSTR pszPath, const CString& strText);

}  // namespace zentavo

// One page of the notes: the page's text in the code page, its lines separated by CR LF, nothing
// added before or after; an empty page is an empty file.
#pragma once

#include "platform/afx.h"

#include <cstddef>

namespace zentavo {

// Appends every line of the file, each followed by CR LF, to rText; a last line without its end
// counts as a line. A missing file, or one that cannot be read whole, throws CFileException*.
// Returns the number (from 1) of the first line that holds a NUL byte, 0 when none does: an edit
// control ends the text there, so such a note cannot go through one and be saved whole.
size_t ReadNoteFile(LPCTSTR pszPath, CString& rText);
// The bytes of a page's file: its text byte for byte.
CString NoteFileBytes(const CString& strText);
// Replaces the file with the text byte for byte. A failed write throws CFileException*; the file
// then keeps its old content.
void WriteNoteFile(LPCTSTR pszPath, const CString& strText);

}  // namespace zentavo

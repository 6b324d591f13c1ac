// How the layer's boxes (message boxes, the shell's progress box) break a line of their text, as a
// Win32 box breaks it. For the layer's own sources only.
#pragma once

class QFontMetrics;
class QString;

// The line with the invisible marks that make Qt break it only where Win32 would: at blanks, never
// after a hyphen. A file's path (from "C:\" or a "/" that begins a word) stays on one row while a
// row of nRowWidth pixels holds it, else breaks after a "\" or "/" or at its blanks. A word, or a
// part of a path between its "\" or "/", wider than a row breaks after any of its characters.
QString AfxBoxLine(const QString& line, const QFontMetrics& metrics, int nRowWidth);
// Whether the line names a file's path.
bool AfxBoxLineHoldsPath(const QString& line);
// The line as the reader sees it: without the marks, its blanks blanks.
QString AfxBoxLineUnmarked(QString line);

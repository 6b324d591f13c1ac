#include "platform/win/afxboxlines_p.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringTokenizer>

namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kBreakHere(0x200B);
constexpr QChar kFixedBlank(0x00A0);

// The paths of a line: from a drive, or from a "/" that begins a word, to its file's extension
// (with what follows it up to a blank), or to the next blank.
const QRegularExpression& PathPattern()
{
    static const QRegularExpression pattern(
        R"([A-Za-z]:\\(?:[^\\\n]*\\)*(?:[^\\\n]*?\.[A-Za-z][A-Za-z0-9]{0,3}(?![A-Za-z0-9])[^\\\s]*|[^\\\s]*))"
        R"(|(?<![^\s"'(])/(?=[^\s/])(?:[^/\n]*/)*(?:[^/\n]*?\.[A-Za-z][A-Za-z0-9]{0,3}(?![A-Za-z0-9])[^/\s]*|[^/\s]*))");
    return pattern;
}

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// A run of characters that breaks after any of them (wider than a row), or after none.
QString Marked(QStringView run, bool bBreakAnywhere)
{
    QString marked;
    marked.reserve(2 * run.size());
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (i > 0)
            marked += bBreakAnywhere ? kBreakHere : kWordJoiner;
        marked += run[i] == u' ' ? kFixedBlank : run[i];
    }
    return marked;
}

// Text beside the paths: it breaks at its blanks only, as Win32 breaks a box's lines, not after a
// hyphen; a word wider than a row breaks inside it.
QString OutsidePaths(QStringView text, const QFontMetrics& metrics, int nRowWidth)
{
    QStringList words;
    for (const QStringView word : qTokenize(text, u' ')) {
        if (metrics.horizontalAdvance(word.toString()) > nRowWidth) {
            words << Marked(word, true);
            continue;
        }
        QString shown = word.toString();
        shown.replace(u'-', QString(u'-') + kWordJoiner);
        words << shown;
    }
    return words.join(u' ');
}

// A path is never broken where it need not be: it stays on one row while one row holds it (its
// blanks do not break and a word joiner stands between its characters, where Qt would break after
// its "C:" or a "/"); a longer one breaks after a "\" or "/" or at its blanks, and a part of it
// between those that is wider than a row after any of its characters.
QString WholePath(const QString& path, const QFontMetrics& metrics, int nRowWidth)
{
    if (metrics.horizontalAdvance(path) <= nRowWidth)
        return Marked(path, false);
    QString kept;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        const bool bBlank = i < path.size() && path[i] == u' ';
        const bool bPartEnds = i == path.size() || bBlank || IsSeparator(path[i]);
        if (!bPartEnds)
            continue;
        const qsizetype end = bBlank || i == path.size() ? i : i + 1;
        const QStringView part = QStringView(path).mid(from, end - from);
        if (!part.isEmpty()) {
            if (!kept.isEmpty() && !kept.endsWith(u' '))
                kept += kBreakHere;
            kept += Marked(part, metrics.horizontalAdvance(part.toString()) > nRowWidth);
        }
        if (bBlank)
            kept += u' ';
        from = end + (bBlank ? 1 : 0);
    }
    return kept;
}

} // namespace

QString AfxBoxLine(const QString& line, const QFontMetrics& metrics, int nRowWidth)
{
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : PathPattern().globalMatch(line)) {
        shown += OutsidePaths(QStringView(line).mid(from, match.capturedStart() - from), metrics, nRowWidth);
        shown += WholePath(match.captured(), metrics, nRowWidth);
        from = match.capturedEnd();
    }
    return shown + OutsidePaths(QStringView(line).mid(from), metrics, nRowWidth);
}

bool AfxBoxLineHoldsPath(const QString& line)
{
    return PathPattern().match(line).hasMatch();
}

QString AfxBoxLineUnmarked(QString line)
{
    line.remove(kWordJoiner);
    line.remove(kBreakHere);
    line.replace(kFixedBlank, u' ');
    return line;
}

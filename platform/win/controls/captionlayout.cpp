/*
 * Lays out Win32 control captions as lines for measuring and showing: explicit breaks first, then
 * optional word breaking to a pixel width, with "&" mnemonic signs left out of widths when asked.
 * AfxCaptionLayoutOf gives the layout of a control that implements AfxCaptionedControl and an
 * empty layout for any other.
 */
#include "platform/win/controls/captionlayout_p.h"

#include <QWidget>

namespace {

// Words and the blanks before each, so that a line keeps the blanks inside it and those it starts with.
void BreakLine(const QString& line, const QFontMetrics& metrics, int nWidth, bool bPrefix, QStringList& out)
{
    QString current;
    qsizetype i = 0;
    while (i < line.size()) {
        // Each step takes the blanks from i and the word after them; i moves to the word's end.
        qsizetype wordStart = i;
        while (wordStart < line.size() && line[wordStart] == u' ')
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < line.size() && line[wordEnd] != u' ')
            ++wordEnd;
        const QString blanks = line.mid(i, wordStart - i);
        const QString word = line.mid(wordStart, wordEnd - wordStart);
        // A line of blanks alone stays whole; an empty line never enters the loop and is kept as
        // one empty line.
        if (word.isEmpty() && !current.isEmpty())
            break;   // blanks at the end take no room
        const QString longer = current + blanks + word;
        // A first word goes in even when too wide, so each line holds at least one word; a wrapped
        // word drops its blanks: "ab  cd" in a width for "ab" only gives "ab", "cd".
        if (current.isEmpty() || AfxCaptionLineWidth(longer, metrics, bPrefix) <= nWidth) {
            current = longer;
        } else {
            out << current;
            current = word;
        }
        i = wordEnd;
    }
    out << current;
}

}  // namespace

QString AfxCaptionWithoutMnemonics(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" is dropped and the next character kept, so "&&" gives "&" and "&File" gives
        // "File"; a final lone "&" stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

int AfxCaptionLineWidth(const QString& line, const QFontMetrics& metrics, bool bPrefix)
{
    return metrics.horizontalAdvance(bPrefix ? AfxCaptionWithoutMnemonics(line) : line);
}

QStringList AfxBreakCaption(const QString& caption, const QFontMetrics& metrics, int nWidth, bool bWordBreak,
                            bool bPrefix)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines;
    // Back-to-back breaks give empty strings, which stay as empty lines.
    for (const QString& line : text.split(u'\n')) {
        if (bWordBreak)
            BreakLine(line, metrics, nWidth, bPrefix, lines);
        else
            lines << line;
    }
    return lines;
}

AfxCaptionLayout AfxCaptionLayoutOf(const QWidget* pControl)
{
    const auto* pCaptioned = dynamic_cast<const AfxCaptionedControl*>(pControl);
    return pCaptioned ? pCaptioned->CaptionLayout() : AfxCaptionLayout();
}

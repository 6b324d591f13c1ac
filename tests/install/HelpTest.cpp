// The help file's pages as the help compiler got them: in the code page the help project names, so
// that every CHM viewer shows their umlauts, and speaking of every menu command and dialog of the
// programs in the programs' own words.
#include "FileTree.h"
#include "resources/orvada/OrvadaResources.h"
#include "resources/orvada/resource.h"
#include "resources/zentavo/tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> HelpPages()
{
    std::vector<fs::path> pages;
    for (const fs::directory_entry& item : fs::directory_iterator(ZENTAVO_HELP_PAGES))
        if (item.path().extension() == ".html" || item.path().extension() == ".hhc")
            pages.push_back(item.path());
    return pages;
}

// Runs of blanks, tabs and line ends as one blank, none at either end.
std::string Collapsed(const std::string& text)
{
    std::string result;
    for (char ch : text) {
        const bool bBlank = ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
        if (!bBlank)
            result += ch;
        else if (!result.empty() && result.back() != ' ')
            result += ' ';
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

// A caption as the help quotes it: without the menu's mnemonic "&", the accelerator after a tab,
// and the dots of a dialog's title.
std::string Quoted(const char* pszCaption)
{
    std::string caption = pszCaption;
    caption = caption.substr(0, caption.find('\t'));
    std::erase(caption, '&');
    caption = Collapsed(caption);
    if (caption.ends_with("..."))
        caption.erase(caption.size() - 3);
    return caption;
}

std::string AllPages()
{
    std::string text;
    for (const fs::path& page : HelpPages())
        text += Collapsed(Content(page)) + "\n";
    return text;
}

TEST(Help, ProjectNamesTheGermanCodePage)
{
    EXPECT_NE(Content(fs::path(ZENTAVO_HELP_PAGES) / "Hilfe.hhp").find("\nLanguage=0x407 "), std::string::npos);
    EXPECT_GE(HelpPages().size(), 10u);
}

// Windows-1252 leaves five bytes undefined; a page that holds UTF-8 shows its umlauts as two
// characters each in a viewer that reads the project's code page.
TEST(Help, EveryPageIsWindows1252AndSaysSo)
{
    for (const fs::path& page : HelpPages()) {
        const std::string bytes = Content(page);
        EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos) << page;
        EXPECT_EQ(bytes.find("charset=utf-8"), std::string::npos) << page;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(bytes[i]);
            EXPECT_TRUE(ch != 0x81 && ch != 0x8D && ch != 0x8F && ch != 0x90 && ch != 0x9D) << page << " byte " << i;
            EXPECT_TRUE(ch >= 0x20 || ch == '\n' || ch == '\r' || ch == '\t') << page << " byte " << i;
            // The lead byte of a UTF-8 umlaut (0xC3) followed by a continuation byte: "Ã¼" instead of "ü".
            if (ch == 0xC3 && i + 1 < bytes.size()) {
                const unsigned char next = static_cast<unsigned char>(bytes[i + 1]);
                EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << page << " byte " << i;
            }
        }
    }
}

TEST(Help, SpeaksOfEveryMenuCommandOfZentavo)
{
    const std::string pages = AllPages();
    size_t nCommands = 0;
    for (size_t i = 0; i < kMainMenuCount; ++i) {
        const AFX_MENU_ITEM_RESOURCE& item = kMainMenu[i];
        if (item.nFlags & MF_SEPARATOR)
            continue;
        ++nCommands;
        const std::string caption = Quoted(item.pszText);
        EXPECT_NE(pages.find(caption), std::string::npos) << caption;
    }
    EXPECT_GT(nCommands, 25u);
}

TEST(Help, SpeaksOfEveryDialogOfZentavoByItsTitle)
{
    const std::string pages = AllPages();
    const std::pair<const AFX_DLGTEMPLATE*, size_t> tables[] = {
        {kEntryDialogs, kEntryDialogCount},         {kZentavoDialogs, kZentavoDialogCount},
        {kNumberingDialogs, kNumberingDialogCount}, {kWelcomeDialogs, kWelcomeDialogCount},
        {kProductDialogs, kProductDialogCount},     {kRecordsDialogs, kRecordsDialogCount},
        {kSettingsDialogs, kSettingsDialogCount},
    };
    for (const auto& [pTemplates, nCount] : tables)
        for (size_t i = 0; i < nCount; ++i)
            if (pTemplates[i].pszCaption) {
                const std::string caption = Quoted(pTemplates[i].pszCaption);
                EXPECT_NE(pages.find(caption), std::string::npos) << caption;
            }
}

// The part of a page from its heading to the next one.
std::string Section(const std::string& page, const std::string& heading)
{
    const size_t begin = page.find("<h2>" + heading + "</h2>");
    if (begin == std::string::npos)
        return std::string();
    return page.substr(begin, page.find("<h2>", begin + 1) - begin);
}

// The help names a button of the entry dialog or its calendar only where the user can press it,
// and says the calendar hands no date back: its "Übernehmen" is neither shown nor enabled.
TEST(Help, NamesOnlyTheButtonsTheEntryDialogAndItsCalendarOffer)
{
    const std::string section = Section(Collapsed(Content(fs::path(ZENTAVO_HELP_PAGES) / "rechnung.html")), "Manuelle Eingabe");
    ASSERT_FALSE(section.empty());
    size_t nNamed = 0;
    for (size_t i = 0; i < kEntryDialogCount; ++i) {
        const AFX_DLGTEMPLATE& dialog = kEntryDialogs[i];
        for (size_t j = 0; j < dialog.nItems; ++j) {
            const AFX_DLGITEMTEMPLATE& item = dialog.pItems[j];
            if (item.kind != AfxControlClass::Button || !item.pszText)
                continue;
            const std::string caption = Quoted(item.pszText);
            if (section.find("<b>" + caption + "</b>") == std::string::npos)
                continue;
            ++nNamed;
            EXPECT_TRUE((item.dwStyle & WS_VISIBLE) && !(item.dwStyle & WS_DISABLED)) << caption;
        }
    }
    EXPECT_GT(nNamed, 5u);
    EXPECT_EQ(section.find("Datum wählen"), std::string::npos);
}

// Orvada's window has no menu of its own; its buttons are its commands.
TEST(Help, SpeaksOfEveryButtonAndDialogOfOrvada)
{
    RegisterOrvadaResources();
    const std::string pages = AllPages();
    const AFX_DLGTEMPLATE* pForm = AfxFindDialogTemplate(IDD_ORVADA_FORM);
    ASSERT_NE(pForm, nullptr);
    for (size_t i = 0; i < pForm->nItems; ++i) {
        const AFX_DLGITEMTEMPLATE& item = pForm->pItems[i];
        if (item.kind != AfxControlClass::Button || !item.pszText || !(item.dwStyle & WS_VISIBLE))
            continue;
        // The four arrows of the record form are quoted as HTML entities.
        std::string caption = Quoted(item.pszText);
        for (size_t at = caption.find_first_of("<>"); at != std::string::npos; at = caption.find_first_of("<>", at))
            caption.replace(at, 1, caption[at] == '<' ? "&lt;" : "&gt;");
        EXPECT_NE(pages.find(caption), std::string::npos) << caption;
    }
    const AFX_DLGTEMPLATE* pAbout = AfxFindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(pAbout, nullptr);
    EXPECT_NE(pages.find(Quoted(pAbout->pszCaption)), std::string::npos);
}

} // namespace

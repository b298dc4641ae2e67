// The message and index files shipped in data/: both load in the five languages,
// every key and id the windows ask for has its texts in each of them, and the
// files keep the form the reader needs (no final line break, Windows-1252).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"

namespace {

// Keys the windows look up by key: popup captions, titles, status texts, labels.
const char* const kKeys[] = {
    // Main window, building window, explorer, converter-launch window, 3D viewer.
    "MEN_MRV_BUILDINGS", "MEN_MRV_TOOLS", "MEN_APP_HELP", "MEN_APP_LANG", "MEN_APP_WIND", "MEN_APP_DISP",
    "MEN_SFT_BEXPLORER_MOVE", "MEN_APP_BUIL", "MEN_APP_VIEW", "MEN_CNV_FILE", "MEN_CNV_VIEW", "MEN_3DV_ACTI_MODE",
    "MEN_3DV_BLACK_AND_WHITE", "MEN_3DV_BACK_COLOR", "MEN_3DV_DRAW_MODE", "MEN_BUI_IDLE", "MEN_EXP_TITLE",
    "MIS_APP_NONAME", "MEN_CNV_TITLE", "MEN_CNV_IDLE", "MEN_APP_FILT", "MSG_A_WINDOW_IS_ALREADY_OPEN",
    "MSG_NO_SELECTED_FILE", "MSG_CNV_NAME_OF_CONVERTER_FILE", "MSG_FILE_CANT_BE_VIEWED",
    "MSG_NOT_AVAILABLE_IN_VERSION",
    // Converter-launch window: refused paths, command file, failed conversion, log.
    "MSG_CNV_PATH_REFUSED", "MSG_CNV_COMMAND_FILE_NOT_WRITTEN", "MSG_CNV_CONVERSION_FAILED", "MSG_CNV_NO_LOG",
    // Main window: windows still to come, leaving with a modified building.
    "MSG_WINDOW_NOT_BUILT_YET", "MSG_LEAVE_WITHOUT_SAVING",
    // Surface and equipment dialogs.
    "DAT_IDEN", "DAT_NAME", "DAT_NBIT", "DAT_STAT", "DAT_STON", "DAT_STOF", "DAT_SRON", "DAT_SROF", "DAT_INIT",
    "DAT_ORIE", "DAT_AZIM", "DAT_INCL", "DAT_CEIL", "DAT_VERT", "DAT_FLOO", "DAT_OTHE", "DAT_NREL", "DAT_VOL1",
    "DAT_VOL2", "DAT_NXEX", "DAT_NXNH", "DAT_NXNF", "DAT_NOTE", "DAT_NXSO", "DAT_NXMI", "DAT_MISC", "DAT_RESI",
    "DAT_PCLR", "DAT_NBMA", "KPR1", "DAT_HCAV", "DAT_DIME", "DAT_XWID", "DAT_XHEI", "DAT_XLEN", "DAT_XDEP",
    "DAT_XPOX", "DAT_XPOY", "DAT_XPOZ", "DAT_BLND", "DAT_TYPE", "DAT_ACTI", "DAT_POWE", "DAT_PREP", "DAT_PLAT",
    "DAT_PSWR", "DAT_PLWR", "DAT_PCON", "DAT_ENRJ", "DAT_EFFI",
    // Form dialog.
    "MSG_FORM_VALUE_REFUSED",
    // Wall dynamic-calculation tool and its heat-flux chart dialog.
    "MEN_WLT_LEVEL", "MSG_WLT_ABNORMAL_STOP", "MSG_WLT_WALL_WITHOUT_ELEMENTS", "MSG_WLT_INVALID_LAYER", "xAffichage",
    "xEdition", "xFen\xEAtre",
    // Building window: dropping unsaved changes, a file not written.
    "MSG_BUI_DISCARD_CHANGES", "MSG_BUI_FILE_NOT_SAVED",
};

// Message ids of menu items, toolbar buttons, captions and variable labels.
const int kIds[] = {
    // Main window.
    15101, 122, 15105, 15502, 11301, 11302, 11303, 11304, 11305,
    // Message popup button, variable labels.
    19500, 3502, 3503, 3504,
    // Form dialog buttons.
    19502, 19503,
    // Explorer window menu and tools.
    10101, 10151, 10152, 10153, 10154, 10155, 11141, 11142, 11143, 11144, 11145, 11146, 11147, 2001, 2002, 2003,
    2004, 2005, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022,
    2023, 2024,
    // Building window and its material form.
    11101, 11102, 11103, 11104, 11105, 10111, 10112, 227, 25101,
    // Converter-launch window.
    16101, 16102, 16103, 16105, 16106, 16107, 1840,
    // Surface and equipment dialogs.
    10102, 10103, 23331, 24331,
    // 3D viewer.
    22312, 22313, 22350, 22351, 22352, 22353, 22321, 22322, 22323, 22324, 22325, 22326, 22327,
    // Heat-flux chart and wall calculation tool.
    11205, 12101, 12102, 12105, 12106, 12107, 12108, 12113, 12114, 12115, 12134, 12301,
    // Table editing dialogs' commands.
    32775, 32777, 32778, 32779, 32780, 32783, 32784,
};

// Help popups: a caption and a help text each.
const int kHelpIds[] = {21101, 21102, 21103, 21201, 21202, 21203, 21301, 21302, 21401, 25102};

const char* const kLanguages[] = {"FR", "UK", "DE", "IT", "SP"};

std::string ReadBytes(const char* name) {
    std::ifstream file(std::string(SHIPPED_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class NShippedMessages : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
    }
    void TearDown() override { SetAppDirectory(m_previous); }

    NString m_previous;
};

TEST_F(NShippedMessages, EveryKeyAndIdHasItsTextsInEachLanguage) {
    NAppMessages messages;
    int error = -1;
    NString text;
    ASSERT_EQ(messages.Load(error, text), 0) << text.GetText();
    ASSERT_EQ(messages.GetLanguageCount(), 5);
    for (int language = 0; language < 5; ++language) {
        const char* country = kLanguages[language];
        ASSERT_STREQ(messages.FindLanguageCode(language)->GetText(), country);
        ASSERT_EQ(messages.ReadMessageFile(language, GetMessageFilePath(), GetIndexFilePath(), error, text), 0)
            << country << ": " << text.GetText();
        EXPECT_STREQ(messages.GetCountryCode().GetText(), country);
        const NMessageTable& table = messages.GetApplicationTable();
        for (const char* key : kKeys) {
            bool found = false;
            const NString label = table.GetLabelByKey(NString(key), found);
            EXPECT_TRUE(found && !label.IsEmpty()) << country << " key " << key;
        }
        for (int id : kIds) {
            const NMessageTexts* texts = table.FindTexts(id);
            ASSERT_NE(texts, nullptr) << country << " id " << id;
            EXPECT_FALSE(texts->label.IsEmpty()) << country << " id " << id;
            EXPECT_FALSE(texts->comment.IsEmpty()) << country << " id " << id;
        }
        for (int id : kHelpIds) {
            const NMessageTexts* texts = table.FindTexts(id);
            ASSERT_NE(texts, nullptr) << country << " help " << id;
            EXPECT_FALSE(texts->label.IsEmpty() || texts->help.IsEmpty()) << country << " help " << id;
        }
        // Shortcut letters of the file commands.
        EXPECT_NE(std::string(messages.GetLabelById(11102).GetText()).find("\tCtrl+O"), std::string::npos) << country;
    }
    EXPECT_STREQ(messages.GetLabelById(11305).GetText(), "Espa\xF1ol");
}

TEST_F(NShippedMessages, FilesEndWithoutLineBreakAndHoldSingleByteText) {
    for (const char* name : {"FullMsg.txt", "FullMsg_index.txt"}) {
        const std::string bytes = ReadBytes(name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_NE(bytes.back(), '\n') << name;
        EXPECT_NE(bytes.back(), '\r') << name;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            // Bytes that Windows-1252 leaves undefined, and UTF-8 encoded accents.
            EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) << name << " at " << i;
            if (c == 0xC3 && i + 1 < bytes.size()) {
                const unsigned char next = static_cast<unsigned char>(bytes[i + 1]);
                EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << name << " at " << i;
            }
        }
    }
}

}  // namespace

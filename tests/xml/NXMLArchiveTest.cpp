// Tests of the XML archive: reading in both row modes, the parser's refusals,
// the writer's exact output and the walks over deep trees.
#include "xml/NXMLArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/NTempFolder.h"

namespace fs = std::filesystem;

namespace {

NString Fixture(const char* name) {
    return NString((std::string(TEST_DATA_DIR) + "/archive/" + name).c_str());
}

// Children of a node as "Name=Value(children)|...": a value shows on leaves
// only, '~' marks an element that was never closed, a comment shows as <RawText>.
std::string Describe(const NXMLNode& node) {
    // The text is built by recursion, one call per level, so this helper suits shallow trees and
    // is not used on the very deep one.
    std::string out;
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const NXMLNode& child = *node.GetChild(i);
        if (i > 0) out += "|";
        // Checking the back link here means that each test that describes a tree also verifies the
        // parent pointers of the nodes it visits.
        EXPECT_EQ(child.GetParent(), &node);
        // Raw nodes print their text between brackets and are not descended into, so children hung
        // below a comment would not show. The raw text holds no brackets itself: "!-- note --"
        // prints as "<!-- note -->".
        if (!child.IsElement()) {
            out += std::string("<") + child.GetRawText().GetText() + ">";
            continue;
        }
        out += child.GetName().GetText();
        if (!child.IsClosed()) out += "~";
        // A value on a node that has children is left out, so a test that cares about such a value
        // has to look at the node directly.
        if (child.GetChildCount() == 0) {
            if (!child.GetValue().IsEmpty()) out += std::string("=") + child.GetValue().GetText();
        } else {
            out += "(" + Describe(child) + ")";
        }
    }
    return out;
}

std::vector<std::string> Lines(const NMessageList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.emplace_back(list.GetAt(i)->line.GetText());
    return lines;
}

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps each "\r\n" as two bytes on all platforms, which the exact comparison of
    // the writer's output relies on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class NXMLArchiveFiles : public ::testing::Test {
protected:
    // The folder is made anew for each test, so the same file name in two tests cannot clash.
    void SetUp() override {
        m_dir = MakeTempFolder("xmlarchive");
    }
    // Runs even when an ASSERT ended the test body early, so the folder does not stay behind after
    // a failure.
    void TearDown() override { fs::remove_all(m_dir); }

    NString Write(const char* name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        // The stream is a temporary that is destroyed at the end of this statement. The bytes are
        // therefore flushed and the file closed before the caller gets the path and reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return NString(path.string().c_str());
    }
    // Builds a path only and creates nothing, so a name such as "missing/out.xml" points into a
    // directory that does not exist.
    NString PathOf(const char* name) const { return NString((m_dir / name).string().c_str()); }

    fs::path m_dir;
};

const char kProlog[] = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
// The one tree expected from five differently laid out fixtures. The XML declaration is kept as a
// raw node ahead of the document element.
const std::string kWallTree = std::string(kProlog) + "|Doc(Wall(ID=1|Name=North wall|Area=12.5))";

// ---- reading ---------------------------------------------------------------------

TEST(NXMLArchiveRead, FixturesGiveTheirTree) {
    const struct {
        const char* file;
        std::string tree;
    } cases[] = {
        // Attributes, in either quote, become closed children ahead of the others.
        {"wall_values_as_attributes.xml", kWallTree},
        {"wall_values_as_children.xml", kWallTree},
        // Line-wise read: the value on its own line between the tags.
        {"one_tag_per_line_crlf.xml", kWallTree},
        {"blank_line_before_value.xml", kWallTree},
        {"last_line_without_break.xml", kWallTree},
        // Both Point forms are complete, the empty Other makes no node, a '/' in a
        // Layer value becomes a blank, and nothing after the document element counts.
        {"point_forms.xml",
         std::string(kProlog) + "|Polygon(Points(Point(X=1|Y=2|Z=3)|Point(X=4|Y=5|Z=6)|Layer(Ref=A B)))"},
        // The five predefined entities are decoded; any other stays as written.
        {"predefined_entities.xml",
         std::string(kProlog) +
             "|Doc(Name=A & B <C> \"D\" 'E' &copy;|Item(Text=x < y && \"z\")|Item(Text='q'))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NXMLArchive archive;
        EXPECT_EQ(archive.Read(Fixture(c.file)), 0);
        EXPECT_EQ(Describe(archive.GetRoot()), c.tree);
        EXPECT_EQ(archive.GetErrors().GetCount(), 0);
        // The rows used for parsing must be gone after a read.
        EXPECT_EQ(archive.GetTable().GetRowCount(), 0);
    }
}

// The second tree has to replace the first; if nodes were kept, Polygon would still show ahead of
// Doc.
TEST(NXMLArchiveRead, ReadStartsFromAnEmptyTree) {
    NXMLArchive archive;
    ASSERT_EQ(archive.Read(Fixture("point_forms.xml")), 0);
    ASSERT_EQ(archive.Read(Fixture("wall_values_as_children.xml")), 0);
    EXPECT_EQ(Describe(archive.GetRoot()), kWallTree);
}

TEST(NXMLArchiveRead, FailuresReportOnceWithTheFileName) {
    const struct {
        const char* file;
        int code;
        std::vector<std::string> messages;
    } cases[] = {
        {"no_such_file.xml", 12101, {"NXMLArchive::Read : Error while reading file "}},
        // Both attempts fail; only the second one's messages stay.
        {"end_tag_mismatch.xml",
         9999,
         {"Cl\xE9 de fermeture diff\xE9rente de la cl\xE9 d'ouverture : <>..<//Other>",
          "NXMLArchive::Read : Error while reading file "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NXMLArchive archive;
        // With the flag at 0 the read error comes in English, while the end tag message is
        // expected in French all the same.
        archive.SetFrenchFlag(0);
        const NString path = Fixture(c.file);
        EXPECT_EQ(archive.Read(path), c.code);
        const std::vector<std::string> lines = Lines(archive.GetErrors());
        // Guards the indexing of c.messages below and the call of back(), which is undefined on an
        // empty vector.
        ASSERT_EQ(lines.size(), c.messages.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.messages[i]), std::string::npos) << lines[i];
        // The file name belongs to the last message, the one from Read itself; a parser message
        // before it need not carry the name.
        EXPECT_NE(lines.back().find(path.GetText()), std::string::npos);
        EXPECT_EQ(archive.GetErrorCount(), static_cast<int>(c.messages.size()));
    }
}

TEST_F(NXMLArchiveFiles, LinesBeyondTheTableLimitsKeepTheirText) {
    std::string cells;
    // Joins 1 to 120 with tabs, and the tabs are what split a line into table cells.
    for (int i = 1; i <= 120; ++i) cells += (i > 1 ? "\t" : "") + std::to_string(i);
    const std::string longText(5000, 'x');
    // The two expected values differ in their line breaks. The file taken whole keeps the breaks
    // around the cells as part of the value, whereas the long line comes back as the bare 5000
    // characters.
    const struct {
        const char* name;
        std::string line;
        std::string expected;
    } cases[] = {
        // More cells than a table row holds: the element-wise read takes the file whole.
        {"many_cells.xml", cells, "\n" + cells + "\n"},
        {"long_line.xml", longText, longText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NXMLArchive archive;
        ASSERT_EQ(archive.Read(Write(c.name, "<Doc>\n<Values>\n" + c.line + "\n</Values>\n</Doc>\n")), 0);
        // "Doc(Values=" is 11 characters long. Checking just this prefix proves that the two
        // GetChild(0) calls below have a node to return, without printing the long value on
        // failure.
        ASSERT_EQ(Describe(archive.GetRoot()).substr(0, 11), "Doc(Values=");
        EXPECT_STREQ(archive.GetRoot().GetChild(0)->GetChild(0)->GetValue().GetText(), c.expected.c_str());
    }
}

// Whole walls on one line, in more elements than a table holds rows: the
// element-wise read takes them all, up to an error in the very last one.
TEST_F(NXMLArchiveFiles, OneLineBeyondTheRowLimitReadsWhole) {
    const int rooms = 800;
    const int walls = 49;
    // Builds the same document twice, differing only in the end tag of the very last wall, so the
    // failing read has to get through everything before it.
    auto document = [&](const std::string& lastEndTag) {
        std::string text = std::string(kProlog) + "<Building>";
        for (int r = 0; r < rooms; ++r) {
            text += "<Room Name=\"R" + std::to_string(r) + "\">";
            for (int w = 0; w < walls; ++w) {
                // True once, for room 799 and wall 48, whose text is 799 * 49 + 48 = 39199.
                const bool last = r == rooms - 1 && w == walls - 1;
                text += "<Wall>" + std::to_string(r * walls + w) + (last ? lastEndTag : "</Wall>");
            }
            text += "</Room>";
        }
        return text + "</Building>\r\n";
    };
    // Counts each room and its 49 walls: 800 * 50 = 40000 elements. The assertion keeps the test
    // meaningful if someone lowers the two constants, since a smaller document would no longer
    // pass the row limit.
    ASSERT_GT(rooms * (walls + 1), 32767);

    NXMLArchive archive;
    archive.SetFrenchFlag(0);
    ASSERT_EQ(archive.Read(Write("whole.xml", document("</Wall>"))), 0);
    EXPECT_EQ(archive.GetErrorCount(), 0);
    const NXMLNode& root = archive.GetRoot();
    // The XML declaration is child 0 and Building child 1.
    ASSERT_EQ(root.GetChildCount(), 2);
    const NXMLNode& building = *root.GetChild(1);
    EXPECT_STREQ(building.GetName().GetText(), "Building");
    EXPECT_TRUE(building.IsClosed());
    ASSERT_EQ(building.GetChildCount(), rooms);
    for (int r = 0; r < rooms; ++r) {
        const NXMLNode& room = *building.GetChild(r);
        // The Name attribute comes first as a child, which shifts the walls to 1 through 49. The
        // last wall of a room is therefore at index walls, and its text is r * 49 + 48, so 48 for
        // the first room.
        ASSERT_EQ(room.GetChildCount(), walls + 1) << r;
        EXPECT_EQ(std::string(room.GetChild(0)->GetValue().GetText()), "R" + std::to_string(r));
        EXPECT_EQ(std::string(room.GetChild(walls)->GetValue().GetText()), std::to_string(r * walls + walls - 1));
    }

    NXMLArchive broken;
    broken.SetFrenchFlag(0);
    EXPECT_EQ(broken.Read(Write("broken.xml", document("</Wal>"))), 9999);
    const std::vector<std::string> lines = Lines(broken.GetErrors());
    // One message from the parser and one from Read: if an earlier attempt failed as well, its
    // messages must not pile up here.
    ASSERT_EQ(lines.size(), 2u);
    // The message names the parent of the open element, Room, rather than the unclosed Wall
    // itself.
    EXPECT_NE(lines[0].find("<Room>..<//Wal>"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Error while reading file"), std::string::npos) << lines[1];
}

// Whether the file read had a high-bit byte, through the line-wise read and the
// element-wise one (a line over the table's cell limit), with entities decoded.
TEST_F(NXMLArchiveFiles, ReadSaysWhetherTheFileWasAscii) {
    std::string cells;
    for (int i = 1; i <= 120; ++i) cells += (i > 1 ? "\t" : "") + std::to_string(i);
    // The literal for the accented name is split after \xE7 because a hex escape takes all hex
    // digits that follow, and the letters of "ade" are hex digits too.
    const struct {
        const char* name;
        std::string text;
        bool ascii;
    } cases[] = {
        {"plain.xml", "<Doc>\n<Name>Wall &amp; roof</Name>\n</Doc>\n", true},
        {"accent.xml", "<Doc>\n<Name>Fa\xE7" "ade</Name>\n</Doc>\n", false},
        {"accent_in_tag.xml", "<Doc>\n<Caf\xE9>1</Caf\xE9>\n</Doc>\n", false},
        {"elements.xml", "<Doc>\n<Values>\n" + cells + "\n</Values>\n</Doc>\n", true},
        {"elements_accent.xml", "<Doc>\n<Values>\n" + cells + "\xE9\n</Values>\n</Doc>\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NXMLArchive archive;
        ASSERT_EQ(archive.Read(Write(c.name, c.text)), 0);
        EXPECT_EQ(archive.WasReadAscii(), c.ascii);
        // The flag set by the read and a walk over the finished tree must agree, including when
        // the high-bit byte sits in an element name instead of a value.
        EXPECT_EQ(archive.CheckAsciiTree(&archive.GetRoot()), c.ascii);
    }
    NXMLArchive archive;
    ASSERT_EQ(archive.Read(Write("plain.xml", cases[0].text)), 0);
    // This file is pure ASCII, and the read before it left the flag true. The false result below
    // therefore comes from the failure, not from the bytes or an old state.
    EXPECT_NE(archive.Read(Write("broken.xml", "<Doc>\n<Name>x</Other>\n</Doc>\n")), 0);
    EXPECT_FALSE(archive.WasReadAscii());
}

// ---- parsing from rows -------------------------------------------------------------

TEST(NXMLArchiveParse, RowsGiveTreeOrError) {
    // An end tag that matches the parent of the open node closes that node and steps out of the
    // parent, which stays marked unclosed. In <A><B></A></A> the first </A> closes B and leaves A,
    // so the second finds no open element and is refused. The tree is then "A~(B)", and C from the
    // next row is never added.
    const struct {
        const char* what;
        // Outer index is the table row, inner index the cell. Empty leading cells, as a
        // tab-indented line would give, add nothing to the text.
        std::vector<std::vector<std::string>> rows;
        int code;
        std::string tree;
        std::string message;
    } cases[] = {
        {"cells join without tabs",
         {{"", "<Doc>"}, {"", "", "<Name>"}, {"", "", "A", "B"}, {"</Name>"}, {"</Doc>"}},
         0,
         "Doc(Name=AB)",
         ""},
        {"tag tail moves up", {{"<Doc><Wall"}, {" ID=\"1\">"}, {"</Wall></Doc>"}}, 0, "Doc(Wall(ID=1))", ""},
        {"missing end tag of a child is tolerated", {{"<Doc><A><B>1</A></Doc>"}}, 0, "Doc(A~(B=1))", ""},
        {"value keeps its blanks", {{"<Doc><Name> a  b </Name></Doc>"}}, 0, "Doc(Name= a  b )", ""},
        {"comment node", {{"<!-- note -->"}, {"<Doc></Doc>"}}, 0, "<!-- note -->|Doc", ""},
        {"declaration makes no node",
         {{"<!DOCTYPE Doc [<!ENTITY e \"x\">]>"}, {"<Doc>&e;</Doc>"}},
         0,
         "Doc=&e;",
         ""},
        {"unterminated attribute stays inside its token",
         {{"<Doc><Wall ID=\"1 Name='x>"}, {"</Wall></Doc>"}},
         0,
         "Doc(Wall)",
         ""},
        {"< without >", {{"<Doc>"}, {"<Name"}}, 18352, "Doc~", "< without > : invalid token"},
        {"stray end tag at the top level",
         {{"</Doc>"}, {"<Doc></Doc>"}},
         9999,
         "",
         "Cl\xE9 de fermeture diff\xE9rente de la cl\xE9 d'ouverture : <>..<//Doc>"},
        {"second end tag after a tolerated one",
         {{"<A><B></A></A>"}, {"<C></C>"}},
         9999,
         "A~(B)",
         "Cl\xE9 de fermeture diff\xE9rente de la cl\xE9 d'ouverture : <>..<//A>"},
        {"end tag matching neither node nor parent",
         {{"<A><B><C></D>"}},
         9999,
         "A~(B~(C))",
         "Cl\xE9 de fermeture diff\xE9rente de la cl\xE9 d'ouverture : <B>..<//D>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NXMLArchive archive;
        // The cells are set by hand, so Parse is tested without the reading and its second
        // attempt; a failure gives exactly one message here.
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (size_t k = 0; k < c.rows[r].size(); ++k)
                archive.GetTable().SetCell(static_cast<int>(r), static_cast<int>(k), c.rows[r][k].c_str());
        EXPECT_EQ(archive.Parse(), c.code);
        // After a refusal the nodes made up to that point stay in the tree and are compared as
        // well.
        EXPECT_EQ(Describe(archive.GetRoot()), c.tree);
        // Parse has to empty the table on failure too, otherwise old rows would mix with the next
        // document.
        EXPECT_EQ(archive.GetTable().GetRowCount(), 0);
        const std::vector<std::string> lines = Lines(archive.GetErrors());
        if (c.message.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        }
    }
}

TEST(NXMLArchiveParse, NestingStopsAtTheDepthLimit) {
    // Tests both sides of the limit: exactly kMaxDepth levels are accepted, one more is refused.
    for (const int depth : {NXMLArchive::kMaxDepth, NXMLArchive::kMaxDepth + 1}) {
        SCOPED_TRACE(depth);
        NXMLArchive archive;
        // All start tags come first, one per row, then as many end tags. A refusal happens among
        // the start tags, so the outermost node never meets its end tag and stays unclosed.
        for (int i = 0; i < depth; ++i) archive.GetTable().SetCell(i, 0, "<N>");
        for (int i = 0; i < depth; ++i) archive.GetTable().SetCell(depth + i, 0, "</N>");
        const bool refused = depth > NXMLArchive::kMaxDepth;
        EXPECT_EQ(archive.Parse(), refused ? 9999 : 0);
        EXPECT_EQ(archive.GetErrors().GetCount(), refused ? 1 : 0);
        EXPECT_EQ(archive.GetRoot().GetChild(0)->IsClosed(), !refused);
    }
}

// ---- writing -------------------------------------------------------------------------

// A document as the writers build it: a comment, an attribute text, leaves and a container.
void BuildDocument(NXMLArchive& archive) {
    NXMLNode& root = archive.GetRoot();
    // A raw node is an unnamed child with its text set afterwards; the writer adds the angle
    // brackets.
    root.AddChild(NString(), NString()).second->SetRawText("!-- made by hand --");
    NXMLNode* doc = root.AddChild("Doc", NString()).second;
    // The quotes around "hi" are deliberately unescaped inside a quoted value. The writer has to
    // tell them from the closing quote, which is followed by the next name and an equals sign.
    doc->SetAttributeText("Title=\"say \"hi\" & <go>\" Version=\"1\"");
    doc->AddChild("ID", "1");
    doc->AddChild("Name", "A & <B> \"q\" 'a'");
    doc->AddChild("Empty", NString());
    // The value must disappear from the output because this node gets a child below.
    NXMLNode* walls = doc->AddChild("Walls", "not written").second;
    walls->AddChild("Wall", "W1");
}

// Pins the layout byte for byte: lines end in "\r\n", each level is indented by one tab, and an
// empty leaf keeps both its tags. Quotes are escaped in attributes but left as they are in element
// text.
TEST_F(NXMLArchiveFiles, WriterBytes) {
    NXMLArchive archive;
    BuildDocument(archive);
    ASSERT_EQ(archive.Write(PathOf("out.xml")), 0);
    EXPECT_EQ(ReadBytes(m_dir / "out.xml"),
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
              "<!-- made by hand -->\r\n"
              "<Doc Title=\"say &quot;hi&quot; &amp; &lt;go&gt;\" Version=\"1\">\r\n"
              "\t<ID>1</ID>\r\n"
              "\t<Name>A &amp; &lt;B&gt; \"q\" 'a'</Name>\r\n"
              "\t<Empty></Empty>\r\n"
              "\t<Walls>\r\n"
              "\t\t<Wall>W1</Wall>\r\n"
              "\t</Walls>\r\n"
              "</Doc>\r\n");
}

TEST_F(NXMLArchiveFiles, WrittenDocumentReadsBack) {
    NXMLArchive written;
    BuildDocument(written);
    ASSERT_EQ(written.Write(PathOf("out.xml")), 0);
    NXMLArchive read;
    ASSERT_EQ(read.Read(PathOf("out.xml")), 0);
    // Reading back does not give the tree that was built. The declaration appears as an extra
    // node, the attribute text turns into the children Title and Version ahead of ID, and the
    // value of Walls is gone. No '~' shows, since parsed elements are closed while nodes added by
    // hand are not.
    EXPECT_EQ(Describe(read.GetRoot()),
              std::string(kProlog) +
                  "|<!-- made by hand -->|Doc(Title=say \"hi\" & <go>|Version=1|ID=1|"
                  "Name=A & <B> \"q\" 'a'|Empty|Walls(Wall=W1))");
}

TEST_F(NXMLArchiveFiles, WriteFailures) {
    // A null message means that only the return code reports the failure, as for the empty name.
    // The last path is a Linux device that can be opened but answers each write with "no space
    // left", so the writer must check the stream after writing and not just after opening.
    const struct {
        const char* what;
        NString path;
        int code;
        const char* message;
    } cases[] = {
        {"empty name", NString(), 12102, nullptr},
        {"missing directory", PathOf("missing/out.xml"), 12101,
         "NXMLArchive::Write : Erreur en \xE9"
         "criture du fichier"},
        {"directory as file", NString(m_dir.string().c_str()), 12101,
         "NXMLArchive::Write : Erreur en \xE9"
         "criture"},
        // Opens, but every write fails.
        {"full device", "/dev/full", 12101,
         "NXMLArchive::Write : Erreur en \xE9"
         "criture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NXMLArchive archive;
        BuildDocument(archive);
        EXPECT_EQ(archive.Write(c.path), c.code);
        const std::vector<std::string> lines = Lines(archive.GetErrors());
        if (!c.message) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.path.GetText()), std::string::npos);
    }
}

// ---- walks -----------------------------------------------------------------------------

TEST(NXMLArchiveWalks, AsciiCheckReportsEachNodeChildrenFirst) {
    // Three of the four leaves are reported, one message each. "Both\xE9" has a high-bit byte in
    // its name and in its value, yet gives a single line that quotes the name; "Name" is reported
    // by its value, as its name is plain.
    NXMLArchive archive;
    NXMLNode* doc = archive.GetRoot().AddChild("Doc", NString()).second;
    doc->AddChild("Caf\xE9", "ok");
    doc->AddChild("Name", "\xE9t\xE9");
    doc->AddChild("Both\xE9", "\xE0");
    doc->AddChild("Plain", "text");
    EXPECT_FALSE(archive.CheckAsciiTree(&archive.GetRoot()));
    const std::vector<std::string> lines = Lines(archive.GetErrors());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Characteres non ASCII dans Caf\xE9"), std::string::npos);
    EXPECT_NE(lines[1].find("Characteres non ASCII dans \xE9t\xE9"), std::string::npos);
    EXPECT_NE(lines[2].find("Characteres non ASCII dans Both\xE9"), std::string::npos);

    archive.ReplaceNonAscii(&archive.GetRoot());
    // Each high-bit byte becomes one '-', in names and values alike, so the lengths stay the same:
    // "\xE9t\xE9" turns into "-t-". The '~' marks are there because AddChild does not close a
    // node.
    EXPECT_EQ(Describe(archive.GetRoot()), "Doc~(Caf-~=ok|Name~=-t-|Both-~=-|Plain~=text)");
    EXPECT_TRUE(archive.CheckAsciiTree(&archive.GetRoot()));
}

// Only outer blanks go, so "  1 2  " becomes "1 2". A comment shields its whole subtree: neither
// its own value nor the child below it changes.
TEST(NXMLArchiveWalks, TrimTextsSkipsComments) {
    NXMLNode root;
    NXMLNode* doc = root.AddChild(" Doc ", NString()).second;
    doc->AddChild(" A ", "  1 2  ");
    NXMLNode* comment = doc->AddChild(NString(), "  kept  ").second;
    comment->SetRawText("!-- c --");
    comment->AddChild(" under ", " kept ");
    root.TrimTexts();
    EXPECT_STREQ(doc->GetName().GetText(), "Doc");
    EXPECT_STREQ(doc->GetChild(0)->GetName().GetText(), "A");
    EXPECT_STREQ(doc->GetChild(0)->GetValue().GetText(), "1 2");
    EXPECT_STREQ(comment->GetValue().GetText(), "  kept  ");
    EXPECT_STREQ(comment->GetChild(0)->GetName().GetText(), " under ");
}

// Nests 100000 nodes through AddChild, since Parse would apply its depth limit. A walk or
// destructor that called itself once per level could exhaust the stack here.
TEST(NXMLArchiveWalks, VeryDeepTreeIsWalkedAndDestroyed) {
    NXMLArchive archive;
    NXMLNode* node = &archive.GetRoot();
    for (int i = 0; i < 100000; ++i) node = node->AddChild(" N\xE9 ", " v ").second;
    archive.GetRoot().TrimTexts();
    archive.ReplaceNonAscii(&archive.GetRoot());
    EXPECT_TRUE(archive.CheckAsciiTree(&archive.GetRoot()));
    // The pointer still refers to the deepest node, so this shows that both walks reached the
    // bottom: " N\xE9 " was trimmed to "N\xE9" and then became "N-".
    EXPECT_STREQ(node->GetName().GetText(), "N-");
    // Destroys all nodes below the root, so the pointer must not be used again until it is
    // reassigned. The root itself survives, without children.
    archive.ClearTree();
    EXPECT_EQ(archive.GetRoot().GetChildCount(), 0);

    // And once more through the destructor.
    auto owner = std::make_unique<NXMLNode>();
    node = owner.get();
    for (int i = 0; i < 100000; ++i) node = node->AddChild("N", NString()).second;
    // Releasing the top node must free the whole chain, since nothing else in the test owns the
    // nodes below it.
    owner.reset();
}

}  // namespace

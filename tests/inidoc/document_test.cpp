#include <support/card.hpp>

#include <inidoc.hpp>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace inidoc;
using namespace std::string_literals;

class DocumentTest : public testing::Test {
protected:
    static std::unique_ptr<Ini> parse(const std::string& text) {
        writeFile("sdmc:/test.ini", text);
        return std::unique_ptr<Ini>(Ini::parseFile("sdmc:/test.ini"));
    }

    ScratchConsole console;
};

/// Everything in a document, in a notation that owes nothing to `build`.
std::string describe(const Ini& ini) {
    constexpr const char* kKinds[] = {"any", "", "semicolon", "hashtag", "caption"};
    std::string text = ini.magic;
    const auto addOptions = [&](const std::vector<IniOption*>& options) {
        for (const IniOption* option : options)
            text += kKinds[int(option->type)] + ('(' + option->key) + '|' + option->value + ')';
    };
    addOptions(ini.options);
    for (const IniSection* section : ini.sections) {
        text += kKinds[int(section->type)] + ('<' + section->value) + '>';
        addOptions(section->options);
    }
    return text;
}

TEST_F(DocumentTest, LinesParseByTheirFirstAndLastBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a = b", "(a|b)"},
        {"a=b=c ; d", "(a|b=c ; d)"},
        {"a=", "(a|)"},
        {"\ta b = c d\v\f", "(a b|c d)"},
        {"=a\ntext\n[a]b\n[\n{\n \t \n", ""},
        {"[ Name ]\n[]\n[[a=b]]", "<Name><><[a=b]>"},
        {"[a=b\n{c=d", "([a|b)({c|d)"},
        {"{ Caption }", "caption<Caption>"},
        {";  note \n;", "semicolon(|note)semicolon(|)"},
        {"[s]\nk=1\n# note\nk=2\n[s]", "<s>(k|1)hashtag(|note)(k|2)<s>"},
        {"{C}\n; x\nk=v\n#y\n[s]\nk=v", "caption<C>semicolon<x>hashtag<y><s>(k|v)"},
        {"[s]\n{C}\nk=v", "<s>caption<C>"},
        {"[s]\r\na=b\rc\r\n", "<s>(a|b\rc)"},
        {"\xA0k\0=\0\xFF"s, "(\xA0k\0|\0\xFF)"s},
        {"\xEF\xBB\xBF[s]\n\xEF\xBB\xBF[t]\nk=v", "<s>(k|v)"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[s]\nk=v", "(k|v)"},
    };
    for (const auto& [text, document] : cases)
        EXPECT_EQ(describe(*parse(text)), document) << text;
}

TEST_F(DocumentTest, WritingGivesTheNormalForm) {
    EXPECT_EQ(parse("; top comment\n\n[General]\nmode = fast\n# tuned\n\n"
                    "{Profiles}\n; first profile\n[Alpha]\nlevel=3\n")
                  ->build(),
              "; top comment\n\n[General]\nmode=fast\n# tuned\n\n"
              "{Profiles}\n\n; first profile\n\n[Alpha]\nlevel=3\n");
    EXPECT_EQ(parse("\xEF\xBB\xBF[s]\n#\na=")->build(), "\n[s]\n# \na=\n");
    EXPECT_EQ(Ini().build(), "");
}

TEST_F(DocumentTest, OnlySectionsWriteTheirOptionsAndMagicComesFirst) {
    Ini ini;
    ini.magic = "MAGIC";
    ini.options.push_back(new IniOption(IniOptionType::HashtagComment, "unwritten", "top"));
    for (const auto type : {IniSectionType::Any, IniSectionType::SemicolonComment,
                            IniSectionType::HashtagComment, IniSectionType::HekateCaption})
        ini.sections.emplace_back(new IniSection(type, "x"))
            ->options.push_back(new IniOption(IniOptionType::Any, "k", "v"));
    EXPECT_EQ(ini.build(), "MAGIC\n# top\n\n[x]\nk=v\n\n; x\n\n# x\n\n{x}\n");
}

TEST_F(DocumentTest, LineOfAMegabyteSurvives) {
    const std::string blanks(1 << 20, ' ');
    const std::string value(1 << 20, '\0');
    EXPECT_TRUE(parse(blanks + "k" + blanks + "=" + value + blanks)->build() ==
                "k=" + value + "\n");
}

TEST_F(DocumentTest, GeneratedAndMangledTextsAreStableAfterOneWrite) {
    const std::string lines[] = {"[name]", " [ a b ] ", "{caption}", "key = value", "k=",  "; note",
                                 "#",      "junk",      "",          "[a=b",        "a=b]"};
    const std::string troublesome = "[]{};#= \t\r\n\0\xC3\xFF"s;
    std::mt19937 random(7);

    for (int round = 0; round < 2000; ++round) {
        std::string text = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        for (int count = random() % 16 + 1; count > 0; --count)
            text += lines[random() % std::size(lines)] + '\n';
        for (int count = round % 12; count > 0; --count)
            text[random() % text.size()] = troublesome[random() % troublesome.size()];

        const auto first = parse(text);
        const auto second = parse(first->build());
        ASSERT_EQ(describe(*second), describe(*first)) << text;
        ASSERT_EQ(second->build(), first->build()) << text;
    }
}

TEST_F(DocumentTest, SectionSearchFindsTheFirstMatch) {
    using enum IniSectionType;
    const auto ini = parse("{Name}\n[name]\n[NAME]\n[\xC3\xA9]");
    EXPECT_EQ(ini->findSection("nAME", false, Any), ini->sections[0]);
    EXPECT_EQ(ini->findSection("nAME", false, Section), ini->sections[1]);
    EXPECT_EQ(ini->findSection("NAME", true, Any), ini->sections[2]);
    EXPECT_EQ(ini->findSection("\xC3\xA9", false, Any), ini->sections[3]);
    for (const char* miss : {"nam", " name", "\xC3\x89"})
        EXPECT_EQ(ini->findSection(miss, false, Any), nullptr) << miss;
}

TEST_F(DocumentTest, OptionSearchFindsTheFirstMatchInItsOwnSection) {
    using enum IniOptionType;
    using enum IniOptionSearchField;
    const auto ini = parse("top=1\n[s]\nkey=Note\n# note\n; note\nKEY=2\n[t]\nother=1");
    const IniSection& section = *ini->sections[0];
    EXPECT_EQ(section.findFirstOption("KEY", false, Any, Key), section.options[0]);
    EXPECT_EQ(section.findFirstOption("KEY", true, Any, Key), section.options[3]);
    EXPECT_EQ(section.findFirstOption("note", false, Any, Value), section.options[0]);
    EXPECT_EQ(section.findFirstOption("NOTE", false, SemicolonComment, Value), section.options[2]);
    EXPECT_EQ(section.findFirstOption("", true, Any, Key), section.options[1]);
    for (const char* miss : {"top", "other", "note"})
        EXPECT_EQ(section.findFirstOption(miss, false, Any, Key), nullptr) << miss;
}

} // namespace

/*
 * Checks the parsing of XML data and the expansion of its macros, loops, conditions, imports and
 * expressions. Expand wraps a piece of content in a root element, expands it and returns the
 * result as a short outline that is easy to compare. Imports are served from a map in memory.
 * Logged errors are collected, and a test must take the ones it expects, because those left over
 * at the end make it fail.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/data/DataNode.h"
#include "tests/support/LoggedErrors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The content of a node in short: "text name(attribute=value)[content]".
std::string Outline(const DataNode& node) {
    // The text of a node comes before its children here, wherever it stood between them in the
    // XML.
    std::string outline = node.text;
    for (const DataNode& child : node.children) {
        outline += (outline.empty() ? "" : " ") + child.name;
        for (const auto& [name, value] : child.attributes) outline += fmt::format("({}={})", name, value);
        if (const std::string content = Outline(child); !content.empty()) outline += '[' + content + ']';
    }
    return outline;
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

class MacroTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(m_errors.Take(), IsEmpty()); }

    DataNode ExpandRoot(std::string_view xml, const std::vector<DataAttribute>& arguments = {}) {
        // A null result tells the expansion that there is no such file. The path also serves as
        // the file name in error messages, as in "a:2: here".
        const auto importer = [this](std::string_view path) -> std::shared_ptr<const DataNode> {
            const auto file = m_files.find(std::string(path));
            if (file == m_files.end()) return nullptr;
            return std::make_shared<DataNode>(ParseData(file->second, path).value());
        };
        return ExpandMacros(ParseData(xml, "main").value(), importer, arguments);
    }

    std::string Expand(const std::string& content) { return Outline(ExpandRoot("<root>" + content + "</root>")); }

    LoggedErrors m_errors;
    std::map<std::string, std::string> m_files;
};

TEST_F(MacroTest, RefusesBrokenXmlWithItsLine) {
    for (const std::string& xml : {std::string("<a>\n<b></a>"), std::string("<a>\n<b x='1' x='2'/></a>"),
                                   std::string("<a/>\n<b/>"), "\n" + Repeat("<a>", 50'000) + Repeat("</a>", 50'000)}) {
        EXPECT_FALSE(ParseData(xml, "file.xml"));
        EXPECT_THAT(m_errors.Take(), ElementsAre(HasSubstr("file.xml:2: ")));
    }
}

TEST_F(MacroTest, ComputesExpressions) {
    // Several results are easy to break: -1 % 3 is 2, not -1; an untouched id keeps its zeros as
    // 007, though id + 1 is 8; a quoted '4' is text, so adding n gives 44. The operands that are
    // not needed contain errors on purpose, to show that they are not evaluated. pick wraps
    // around: index 4 of three words is index 1, "b".
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 / 2} {(1 + 2) * -n} {-1 % 3}", "6 -12 2"},
        {"{0.1 + 0.2} {1 / 3} {cos(270)} {pow(10, 9)} {1 / 100000}", "0.3 0.333333 0 1000000000 0.00001"},
        {"{n + 1} {id} {id + 1} {id == 7} {'4' + n} {word + n}", "5 007 8 1 44 red4"},
        {"{n > 3 and not n >= 5} {word != 'red' or n &lt;= 3} {notes}", "1 0 x"},
        {"{n == 1 ? 'a' : n == 4 ? 'b' : 'c'} {off ? 1 : 2} {'' ? 1 : 2}", "b 2 2"},
        {"{0 ? 1 / 0 : 5} {1 or missing} {0 and missing(1)}", "5 1 0"},
        {"{sin(30)} {abs(-2)} {floor(-1.5)} {round(2.5)} {sqrt(9)} {min(3, 1, 2)} {max(3, n)}", "0.5 2 -2 3 3 1 4"},
        {"{pick('a b c', n)} {pick('1 2', -1) * 2} {mix('#000000', '#ff8040', 0.5)}", "b 4 #804020"},
        {"a {{ fill: {word} } b {{n}} {'}'}", "a { fill: red } b {n} }"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Expand("<let n='4' id='007' word='red' notes='x' off='false'/>" + text), expected);
    }
}

TEST_F(MacroTest, RandomNumbersRepeatAndIgnoreEditsElsewhere) {
    const std::string stars = "<for count='50'><star x='{rand(2, 3)}'/></for>";
    // An additional rand before the loop must not shift the numbers of the stars, as it would if
    // all draws came from one running sequence.
    EXPECT_EQ(Expand(stars), Expand("<let other='{rand(0, 9)}'/>" + stars));
    std::set<double> values;
    for (const DataNode& star : ExpandRoot("<r>" + stars + "</r>").children) values.insert(std::stod(*star.Find("x")));
    // The set drops duplicates, so a size of 50 means that each pass of the loop drew its own
    // number.
    EXPECT_EQ(values.size(), 50u);
    EXPECT_GE(*values.begin(), 2);
    EXPECT_LE(*values.rbegin(), 3);
}

TEST_F(MacroTest, ExpandsLoopsBranchesAndMacros) {
    // Scope decides many of these cases. Attributes of a let are computed in order, so y is (1 +
    // 1) * 2 = 4, and the inner x ends with its parent. Arguments are computed with the caller's
    // variables, so a and b swap to "21". Content handed to a macro also keeps the variables of
    // where it was written: 9 from the outer let and 1 from "out", not the 0 of "in".
    const std::pair<std::string, std::string> cases[] = {
        {"<let x='1'/><a><let x='{x + 1}' y='{x * 2}'/>{y}</a><b>{x}</b>", "a[4] b[1]"},
        {"<for var='i' count='1 + 2'><if test='i % 2'><odd/></if><else><even i='{i}'/></else></for>",
         "even(i=0) odd even(i=2)"},
        {"<for var='s' in='a b' index='i'>{i}{s}</for>", "0a1b"},
        {"<for var='x y' in='1 2; 3 4; '><p s='{x + y}'/></for>", "p(s=3) p(s=7)"},
        {"<macro name='m' x='1' y='{x * 2}'><p v='{x} {y}'/></macro><m/><m x='5'/>", "p(v=1 2) p(v=5 10)"},
        {"<macro name='m'><p id='{name}'/></macro><m name='ok'/>", "p(id=ok)"},
        {"<macro name='m' a='' b=''>{a}{b}</macro><let a='1' b='2'/><m a='{b}' b='{a}'/>", "21"},
        {"<macro name='in' x='0'><i><content/></i></macro><macro name='out' x='1'><in>{x}<content/></in></macro>"
         "<let x='9'/><out><p x='{x}'/></out>",
         "i[1 p(x=9)]"},
        {"<macro name='down' n='0'><if test='{n}'><p/><down n='{n - 1}'/></if></macro><down n='3'/>", "p p p"},
    };
    for (const auto& [content, expected] : cases) EXPECT_EQ(Expand(content), expected) << content;
}

TEST_F(MacroTest, ImportsOnceAndRemembersWhereElementsWereWritten) {
    // The two files import each other, which must end without an error. As a imports b before its
    // own element, fromB precedes fromA.
    m_files["a"] = "<r><import file='b'/><let c='red'/><fromA/>\n<macro name='m'><made/></macro></r>";
    m_files["b"] = "<r><import file='a'/><fromB/></r>";
    // "B" differs from "b" only in case and counts as already imported, so fromB appears once.
    const DataNode root = ExpandRoot("<r><import file='a'/><import file='B'/><m/>{c}</r>");
    ASSERT_EQ(Outline(root), "red fromB fromA made");
    root.children.back().Report("here");
    // The element reports the place in the macro's body where it was written, not the call in
    // main.
    EXPECT_THAT(m_errors.Take(), ElementsAre("a:2: here"));
}

TEST_F(MacroTest, ArgumentsReplaceDefaultsAndMustBeDeclared) {
    // The argument w = 3 replaces the default 1, the default of h follows it with 3 + 1 = 4, and
    // the size is 12. The braces in t are not expanded again, and the undeclared k leaves the
    // let's 0 in place.
    const DataNode root = ExpandRoot("<r size='{w * h}'><param w='1' h='{w + 1}' t=''/><let k='0'/>{t}{k}</r>",
                                     {{"w", "3"}, {"t", "{literal}"}, {"k", "1"}});
    EXPECT_EQ(root.Get("size"), "12");
    EXPECT_EQ(root.text, "{literal}0");
    EXPECT_THAT(m_errors.Take(), ElementsAre("main:1: no <param> declares 'k'"));
}

TEST_F(MacroTest, ReportsAFaultyElementOnceAndLeavesItOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"<for count='3'><p x='{nope}'/></for>", "unknown variable 'nope'"},
        {"<p>{1 / 0}</p>", "division by zero"},
        {"<p x='{sqrt(-1)}'/>", "not a finite number"},
        {"<p x=\"{'a' * 2}\"/>", "'a' is not a number"},
        {"<p x='{1 2}'/>", "unexpected '2'"},
        {"<p x='{1 + 2'/>", "not closed"},
        {"<p x='{pow(2)}'/>", "takes 2"},
        {"<p x='{" + Repeat("(", 50'000) + "}'/>", "nested too deeply"},
        {"<if test='1 +'><p/></if><else><p/></else>", "a value is missing"},
        {"<else><p/></else>", "does not follow"},
        {"<for var='x y' in='1 2 3'><p/></for>", "does not have 2 values"},
        {"<for count='1e12'><p/></for>", "too often"},
        {"<macro name='m'><p/></macro><m x='1'/>", "no parameter 'x'"},
        {"<content/>", "outside a macro"},
        {"<import file='gone'/>", "cannot import 'gone'"},
    };
    for (const auto& [content, problem] : cases) {
        EXPECT_EQ(Expand("<before/>\n" + content + "<after/>"), "before after") << problem;
        EXPECT_THAT(m_errors.Take(), ElementsAre(AllOf(testing::StartsWith("main:2: "), HasSubstr(problem))));
    }
}

TEST_F(MacroTest, StopsRunawayExpansion) {
    // Each case exceeds a different limit: depth, the number of elements (9999 * 9999 is almost
    // 100 million), the length of one value that doubles with each call, and the sum of text,
    // where values of 100,000 characters are harmless singly but come to almost a billion.
    const std::pair<std::string, std::string> cases[] = {
        {"<macro name='m'><m/><m/></macro><m/>", "nested too deeply"},
        {"<for count='9999'><for count='9999'/></for>", "too many elements"},
        {"<macro name='m' s='x'><m s='{s}{s}'/></macro><m/>", "too long"},
        {"<let s='" + Repeat("x", 100'000) + "'/><for count='9999'><let t='{s}'/></for>", "too much text"},
    };
    for (const auto& [content, problem] : cases) {
        Expand(content);
        // One message is expected even where the runaway macro branches in two at each level.
        EXPECT_THAT(m_errors.Take(), ElementsAre(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace engine

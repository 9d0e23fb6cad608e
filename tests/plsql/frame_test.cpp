// The parser context and the frame every rule runs in: constructors,
// token names, grammar file names, error exits, speculation and the memo.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "harness.h"
#include "report_flood.h"
#include "rule_run.h"

namespace {

using vostrel::RuleRun;

// A lexer and token stream for the constructor tests, which make their own
// parsers.
struct Source {
    std::string text;
    pANTLR3_INPUT_STREAM input;
    pOraclePLSQLLexer lexer;
    pANTLR3_COMMON_TOKEN_STREAM tokens;

    explicit Source(std::string t) : text(std::move(t))
    {
        input = antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT,
                                      static_cast<ANTLR3_UINT32>(text.size()),
                                      reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("frame")));
        lexer = OraclePLSQLLexerNew(input);
        tokens = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer));
    }
    ~Source()
    {
        tokens->free(tokens);
        lexer->free(lexer);
        input->close(input);
    }
};

std::map<int, std::string> pinnedVocabulary()
{
    std::ifstream in(std::string(VOSTREL_TEST_DATA) + "/../tokens/OraclePLSQL.tokens");
    std::map<int, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto eq = line.rfind('=');  // a literal may itself hold '='
        int type = std::stoi(line.substr(eq + 1));
        std::string name = line.substr(0, eq);
        // A literal type is also listed under its lexer rule's name, and an
        // imaginary type under its lower-case literal; the table names the
        // first by its quoted text and the second by its type name.
        if (name.rfind("T__", 0) == 0) continue;
        auto it = out.find(type);
        if (it == out.end() || (it->second[0] == '\'' && name[0] != '\'')) out[type] = name;
    }
    return out;
}

TEST(ParserContext, TokenNameTableMatchesThePinnedVocabulary)
{
    auto pinned = pinnedVocabulary();
    ASSERT_EQ(pinned.size(), 240u);
    EXPECT_EQ(pinned.begin()->first, 4);
    EXPECT_EQ(pinned.rbegin()->first, 243);

    RuleRun r("");
    pANTLR3_UINT8 *names = r.state()->tokenNames;
    ASSERT_NE(names, nullptr);
    auto name = [&](int i) { return std::string(reinterpret_cast<const char *>(names[i])); };
    EXPECT_EQ(name(0), "<invalid>");
    EXPECT_EQ(name(1), "<EOR>");
    EXPECT_EQ(name(2), "<DOWN>");
    EXPECT_EQ(name(3), "<UP>");
    for (const auto &[type, want] : pinned) EXPECT_EQ(name(type), want) << type;
    EXPECT_EQ(name(140), "'BEGIN'");
    EXPECT_EQ(name(84), "ID");
}

TEST(ParserContext, GrammarFileNameIsBare)
{
    Source s("");
    pOraclePLSQLParser p = OraclePLSQLParserNew(s.tokens);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->getGrammarFileName(), "OraclePLSQL.g");
    EXPECT_STREQ(s.lexer->getGrammarFileName(), "OraclePLSQL.g");
    p->free(p);
}

TEST(ParserContext, NewMakesAFreshStateWithEverythingInstalled)
{
    Source s("BEGIN NULL; END;");
    pOraclePLSQLParser a = OraclePLSQLParserNew(s.tokens);
    pOraclePLSQLParser b = OraclePLSQLParserNewSSD(s.tokens, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (pOraclePLSQLParser p : {a, b}) {
        pANTLR3_RECOGNIZER_SHARED_STATE st = p->pParser->rec->state;
        EXPECT_EQ(st->errorCount, 0u);
        EXPECT_EQ(st->backtracking, 0);
        EXPECT_NE(st->ruleMemo, nullptr);
        EXPECT_NE(p->adaptor, nullptr);
        EXPECT_NE(p->vectors, nullptr);
        EXPECT_NE(p->reset, nullptr);
        EXPECT_NE(p->free, nullptr);
    }
    EXPECT_NE(a->pParser->rec->state, b->pParser->rec->state);

    // Each counts only its own errors.
    s.tokens->tstream->istream->seek(s.tokens->tstream->istream, 0);
    testing::internal::CaptureStderr();
    a->k_end(a);  // BEGIN where END is required
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(a->pParser->rec->state->errorCount, 1u);
    EXPECT_EQ(b->pParser->rec->state->errorCount, 0u);

    // Parser first, then the token stream it was made over.
    b->free(b);
    a->free(a);
}

TEST(ParserContext, NewSSDRunsOnTheStateItIsGiven)
{
    Source s("BEGIN NULL; END;");
    // A state as the runtime makes it; the parser's free releases it.
    auto *st = static_cast<pANTLR3_RECOGNIZER_SHARED_STATE>(
        ANTLR3_CALLOC(1, sizeof(ANTLR3_RECOGNIZER_SHARED_STATE)));
    st->following = antlr3StackNew(8);
    st->rStreams = antlr3VectorNew(0);
    st->sizeHint = 1025;
    st->lastErrorIndex = -1;
    pOraclePLSQLParser p = OraclePLSQLParserNewSSD(s.tokens, st);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pParser->rec->state, st);
    EXPECT_NE(st->ruleMemo, nullptr);
    auto r = p->compilation_unit(p);
    EXPECT_EQ(st->errorCount, 0u);
    EXPECT_NE(r.tree, nullptr);
    p->free(p);
}

TEST(RuleFrame, RewriteRootsCarryTheirTypeNameAndLineZero)
{
    auto p = vostrel::parse("BEGIN NULL; END;");
    ASSERT_EQ(p.errors, 0u);
    EXPECT_EQ(p.listing.substr(0, p.listing.find('\n') + 1), "0\t1\tT_BLOCK_BLOCK\n");
    EXPECT_NE(p.listing.find("0\t3\tT_NULL_STAT\n"), std::string::npos);
}

TEST(RuleFrame, FlatRulesReturnANilRootOnlyForSeveralElements)
{
    RuleRun several("S.C");
    auto many = several.parser()->cursor_name(several.parser());
    ASSERT_NE(many.tree, nullptr);
    EXPECT_TRUE(many.tree->isNilNode(many.tree));
    EXPECT_EQ(many.tree->getChildCount(many.tree), 3u);

    RuleRun one("C");
    auto single = one.parser()->cursor_name(one.parser());
    ASSERT_NE(single.tree, nullptr);
    EXPECT_FALSE(single.tree->isNilNode(single.tree));
    EXPECT_EQ(RuleRun::text(single.tree), "C");
    EXPECT_EQ(single.start, single.stop);
}

TEST(RuleFrame, AnErrorIsReportedAtTheRuleExitAndBecomesAnErrorNode)
{
    RuleRun r("BEGIN");
    auto ret = r.parser()->identifier(r.parser(), T_VARIABLE_NAME, T_USE);
    EXPECT_EQ(r.errorCount(), 1u);
    EXPECT_FALSE(r.state()->error);  // handled, nothing left pending
    ASSERT_NE(ret.tree, nullptr);
    EXPECT_EQ(ret.tree->getType(ret.tree), static_cast<ANTLR3_UINT32>(ANTLR3_TOKEN_INVALID));
    // The rule consumed nothing before failing: stop is the token before start.
    EXPECT_NE(ret.start, nullptr);
    EXPECT_NE(ret.stop, ret.start);
}

TEST(RuleFrame, TheMemoAnswersOnlyWhileSpeculating)
{
    RuleRun r("A B");
    pANTLR3_INT_STREAM in = r.input();

    // In the parse proper a second run at the same place parses again.
    auto first = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
    ANTLR3_MARKER at = in->index(in);  // at B
    in->seek(in, 0);
    auto again = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
    EXPECT_NE(first.tree, nullptr);
    EXPECT_NE(again.start, nullptr);
    EXPECT_NE(again.tree, nullptr);

    // Speculating, a success is stored and then answered at entry.
    in->seek(in, at);
    r.state()->backtracking = 1;
    auto spec = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
    EXPECT_FALSE(r.state()->failed);
    EXPECT_NE(spec.start, nullptr);
    EXPECT_EQ(spec.tree, nullptr);
    ANTLR3_MARKER after = in->index(in);
    in->seek(in, at);
    auto hit = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
    EXPECT_EQ(hit.start, nullptr);
    EXPECT_EQ(hit.stop, nullptr);
    EXPECT_EQ(in->index(in), after);  // skipped what the stored parse took
    r.state()->backtracking = 0;

    auto toks = r.tokens();
    ASSERT_EQ(toks.size(), 2u);
    EXPECT_EQ(toks[1].user1, 0u);  // B was only ever seen speculatively
    EXPECT_EQ(r.errorCount(), 0u);
}

TEST(RuleFrame, ASpeculativeFailureIsSilentAndRemembered)
{
    // A failed attempt is stored too, so that nested constructs with a late
    // error are not parsed again by every enclosing attempt.
    RuleRun r("X 1");
    pANTLR3_INT_STREAM in = r.input();
    r.state()->backtracking = 1;
    for (int attempt = 0; attempt < 2; attempt++) {
        SCOPED_TRACE(attempt);
        in->seek(in, 2);  // the 1, after X and its blank
        auto ret = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
        EXPECT_TRUE(r.state()->failed);
        if (attempt == 0) {
            EXPECT_NE(ret.start, nullptr);  // parsed
            EXPECT_EQ(ret.start, ret.stop);
        } else {
            EXPECT_EQ(ret.start, nullptr);  // answered from the memo
            EXPECT_EQ(ret.stop, nullptr);
        }
        EXPECT_EQ(ret.tree, nullptr);
        EXPECT_EQ(in->index(in), 2);
        r.state()->failed = ANTLR3_FALSE;
    }
    r.state()->backtracking = 0;
    EXPECT_EQ(r.errorCount(), 0u);
    EXPECT_TRUE(r.reports().empty());
}

// A rule of one token keeps its outcomes in a table that grows with the
// input: outcomes stored before it grew are still answered after, far
// positions as well as near ones, successes and failures alike.
TEST(RuleFrame, OneTokenOutcomesSurviveTheMemoGrowing)
{
    std::string text;
    for (int i = 0; i < 1500; i++) text += "A ";
    text += "1";
    RuleRun r(text);
    pANTLR3_INT_STREAM in = r.input();
    const ANTLR3_MARKER nearPos = 2, farPos = 2998, numberPos = 3000;
    r.state()->backtracking = 1;
    for (int attempt = 0; attempt < 2; attempt++) {
        SCOPED_TRACE(attempt);
        for (ANTLR3_MARKER at : {nearPos, farPos}) {
            in->seek(in, at);
            auto ret = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
            EXPECT_FALSE(r.state()->failed) << at;
            EXPECT_EQ(ret.start == nullptr, attempt == 1) << at;  // the second time, from the memo
            EXPECT_EQ(in->index(in), at + 2) << at;               // past the blank after it
        }
        in->seek(in, numberPos);
        auto number = r.parser()->identifier(r.parser(), T_UNKNOWN, T_USE);
        EXPECT_TRUE(r.state()->failed);
        EXPECT_EQ(number.start == nullptr, attempt == 1);
        EXPECT_EQ(in->index(in), numberPos);
        r.state()->failed = ANTLR3_FALSE;
    }
    r.state()->backtracking = 0;
    EXPECT_EQ(r.errorCount(), 0u);
}

TEST(RuleFrame, ATextTestFailingWhileSpeculatingOnlySetsFailed)
{
    RuleRun r("XYZZY");
    r.state()->backtracking = 1;
    auto ret = r.parser()->kAT(r.parser());
    EXPECT_TRUE(r.state()->failed);
    EXPECT_FALSE(r.state()->error);
    EXPECT_EQ(ret.start, ret.stop);
    EXPECT_EQ(r.input()->index(r.input()), 0);
    r.state()->failed = ANTLR3_FALSE;
    r.state()->backtracking = 0;
    EXPECT_EQ(r.errorCount(), 0u);
    EXPECT_TRUE(r.reports().empty());
}

TEST(RuleFrame, ABindVariableColonIsConfirmedSpeculativelyBeforeItIsTaken)
{
    // The cursor-name predicate runs bind_variable at a raised level and
    // puts everything back before the real match marks the name.
    RuleRun r(": C");
    auto ret = r.parser()->cursor_name(r.parser());
    EXPECT_EQ(r.errorCount(), 0u);
    EXPECT_EQ(r.state()->backtracking, 0);
    EXPECT_FALSE(r.state()->failed);
    auto toks = r.tokens();
    ASSERT_EQ(toks.size(), 2u);
    EXPECT_EQ(toks[1].type, static_cast<ANTLR3_UINT32>(T_BINDVAR_NAME));
    EXPECT_EQ(RuleRun::elements(ret.tree).size(), 2u);
}

// Text with an error in every statement: the reports stop after the first
// hundred, each token described by its offsets in the input.
TEST(RuleFrame, ParserReportsAreBounded)
{
    std::string text = "BEGIN ";
    for (int i = 0; i < 1000; i++) text += "X:=;";
    text += " END;";
    vostrel::expectBoundedParserFlood<vostrel::PlsqlTraits>(
        vostrel::parse, text, 1000,
        "test(1)  : error 9 : org.antlr.runtime.UnwantedTokenException, at offset 6\n"
        "    near [Index: 3 (Start: 7-Stop: 8) =':=', type<83> Line: 1 LinePos:6]\n"
        "     : Extraneous input - expected SEMI ...\n");
}

}  // namespace

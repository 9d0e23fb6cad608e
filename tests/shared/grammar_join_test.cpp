// The build step that joins grammar fragments: literal rules from the
// vocabulary, word tables, and the check that every rule is written.
#include <gtest/gtest.h>

#include "join_grammar.h"

using namespace vostrel::grammar;

TEST(JoinGrammar, LiteralRulesFollowTypeOrderWithTheirOwnWords)
{
    // Out of order on purpose: the rules must come out by type, since a
    // lexer's rule order breaks ties between tokens.
    Vocabulary v = readVocabulary(
        "T__12=12\nT_SELECT=4\nT_ORDER_BY_CLAUSE=5\nID=6\nT__11=11\n"
        "'WITH'=12\n't_select'=4\n't_order_by'=5\n'!'=11\n");
    EXPECT_EQ(literalRules(v),
              "// Made from the token vocabulary: one rule per literal word, in type order.\n"
              "T_SELECT : 't_select' ;\n"
              "T_ORDER_BY_CLAUSE : 't_order_by' ;\n"
              "T__11 : '!' ;\n"
              "T__12 : 'WITH' ;\n");
}

TEST(JoinGrammar, VocabularyErrors)
{
    EXPECT_THROW(readVocabulary("ID\n"), Error);
    EXPECT_THROW(readVocabulary("ID=x\n"), Error);
    EXPECT_THROW(readVocabulary("ID=7x\n"), Error);
    // A literal whose type has no name, and two literals for one type.
    EXPECT_THROW(literalRules(readVocabulary("'A'=5\n")), Error);
    EXPECT_THROW(literalRules(readVocabulary("T__5=5\n'A'=5\n'B'=5\n")), Error);
}

TEST(JoinGrammar, WordTableRowsGoThroughTheTemplateInForce)
{
    std::string table =
        "# comment\n"
        "%rule @1@ : kw='@2@' { mark(CTX, $kw, @3@); } ;\n"
        "r_all  ALL  T_OPERATOR_PART\n"
        "\n"
        "%rule @1@ : @2@ ;\n"
        "k_x    ID\n";
    EXPECT_EQ(expandWords(table, "w.words"),
              "// Made from the word table w.words.\n"
              "r_all : kw='ALL' { mark(CTX, $kw, T_OPERATOR_PART); } ;\n"
              "k_x : ID ;\n");
}

TEST(JoinGrammar, WordTableErrors)
{
    EXPECT_THROW(expandWords("r_all ALL\n", "w.words"), Error);                   // no template
    EXPECT_THROW(expandWords("%rule @1@ : '@3@' ;\nr_all ALL\n", "w.words"), Error);  // no third field
}

TEST(JoinGrammar, RequiredRulesThatAreMissing)
{
    std::string grammar =
        "grammar G;\n"
        "@parser::members {\nstatic void helper(int x)\n{\n}\n}\n"
        "written : ID ;\n"
        "with_args[int kind, int usage]\n    : ID ;\n"
        "fragment LEXRULE : 'x' ;\n"
        "with_init\n@init { int n = 0; }\n    : ID ;\n";
    std::set<std::string> defined = definedRules(grammar);
    EXPECT_EQ(defined, (std::set<std::string>{"written", "with_args", "with_init"}));
    EXPECT_EQ(missingRules("# all rules\nwritten\nwith_args[int kind, int usage]\nmissing\nt_alias[int usage]\n",
                           defined),
              (std::vector<std::string>{"missing", "t_alias"}));
    EXPECT_TRUE(missingRules("written\nwith_init\n", defined).empty());
}

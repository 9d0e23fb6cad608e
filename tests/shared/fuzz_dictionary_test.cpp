// The fuzzing dictionary: which lexer rules count as fixed text, and the
// entries written for a vocabulary.
#include <gtest/gtest.h>

#include "dictionary.h"

namespace {

using Spellings = std::map<std::string, std::vector<std::string>>;

// The lexer text mixes literal rules with an action block whose braces hold ';' and ':', a
// commented-out rule, ranges, negated sets, rule actions and an @init block between a rule's name
// and its colon; only the rules in the expected map may come out.
TEST(FuzzDictionary, FixedTextRulesAndTheirSpellings)
{
    const std::string lexer = R"(@lexer::members {
  static int depth(void) { return 1; }  // a ';' and ':' in an action
}
// SEMI : 'comment' ;
SEMI : ';' ;
NOT_EQ : '<>' | '!=' | '^=' ;
fragment POINT : '.' ;
DOUBLEDOT : POINT POINT ;
QUOTE : '\'' ;
BACKSLASH : '\\' ;
ZV : '@!' { $channel = 99; } ;
WS : ( ' ' | '\t' ) { $channel = 99; } ;
ID : 'A'..'Z' ( 'A'..'Z' | '_' )* ;
SL_COMMENT : '--' ~( '\n' | '\r' )* '\r'? '\n' ;
QS
@init { x = 1; }
    : QUOTE '<' ;
NL : '\r\n' ;
)";
    // Escapes are decoded, so '\'' gives a quote, '\\' one backslash and '\r\n' CR LF, and rules
    // built from other fixed rules are joined: DOUBLEDOT, POINT POINT, gives "..". ID, WS and
    // SL_COMMENT get no entry.
    Spellings expected = {
        {"SEMI", {";"}},
        {"NOT_EQ", {"<>", "!=", "^="}},
        {"POINT", {"."}},
        {"DOUBLEDOT", {".."}},
        {"QUOTE", {"'"}},
        {"BACKSLASH", {"\\"}},
        {"ZV", {"@!"}},
        {"NL", {"\r\n"}},
        {"QS", {"'<"}},
    };
    EXPECT_EQ(vostrel::fuzz::fixedSpellings(lexer), expected);
}

TEST(FuzzDictionary, EntriesAreTheLiteralsAndTheNamedTokensSpellingsQuoted)
{
    // Plain names map token names to types; quoted names are literals.
    auto vocabulary = vostrel::grammar::readVocabulary(
        "T_SELECT=4\nSEMI=5\nNOT_EQ=6\nQUOTE=7\nNL=8\nT__9=9\n't_select'=4\n'SELECT'=9\n'\"'=10\n");
    Spellings spellings = {
        {"SEMI", {";"}},
        {"NOT_EQ", {"<>", "!="}},
        {"QUOTE", {"'"}},
        {"NL", {"\r\n"}},
        {"POINT", {"."}},  // not in the vocabulary: a fragment
    };
    // Entries are sorted by raw bytes (CR 0x0D, '!' 0x21, '"' 0x22, then quote, ';', '<', 'S',
    // 't') and printed one per line, with CR LF written as hex escapes and '"' backslash-escaped;
    // POINT adds nothing because the vocabulary lacks it.
    EXPECT_EQ(vostrel::fuzz::dictionary(vocabulary, spellings),
              "\"\\x0D\\x0A\"\n"
              "\"!=\"\n"
              "\"\\\"\"\n"
              "\"'\"\n"
              "\";\"\n"
              "\"<>\"\n"
              "\"SELECT\"\n"
              "\"t_select\"\n");
}

}  // namespace

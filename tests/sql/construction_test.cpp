// The SQL front end's constructors when memory runs out.
#include "alloc_sweep.h"
#include "sql_rule_run.h"

namespace {

using vostrel::expectNullAndNothingKept;

TEST(SqlConstruction, ParserGivesEverythingBackWhenAPartCannotBeMade)
{
    vostrel::FrontEnd<vostrel::SqlTraits> f("DELETE FROM T;");
    f.fill();
    auto make = [&] { return OracleSQLParserNew(f.tokens); };
    auto destroy = [](pOracleSQLParser p) { p->free(p); };
    expectNullAndNothingKept(sizeof(OracleSQLParser), make, destroy);
    for (const auto &part : vostrel::kParserParts) {
        SCOPED_TRACE(part.name);
        expectNullAndNothingKept(part.size, make, destroy);
    }
    // And with memory back, the same stream makes a parser.
    pOracleSQLParser p = make();
    ASSERT_NE(p, nullptr);
    destroy(p);
}

TEST(SqlConstruction, LexerReturnsNullWithoutItsContext)
{
    std::string text = "DELETE FROM T;";
    pANTLR3_INPUT_STREAM in = vostrel::newInput(text);
    expectNullAndNothingKept(sizeof(OracleSQLLexer), [&] { return OracleSQLLexerNew(in); },
                             [](pOracleSQLLexer l) { l->free(l); });
    in->close(in);
}

}  // namespace

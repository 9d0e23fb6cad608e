// The PL/SQL front end's constructors when memory runs out.
#include "alloc_sweep.h"
#include "rule_run.h"

namespace {

using vostrel::expectNullAndNothingKept;

TEST(PlsqlConstruction, ParserGivesEverythingBackWhenAPartCannotBeMade)
{
    vostrel::FrontEnd<vostrel::PlsqlTraits> f("BEGIN NULL; END;");
    f.fill();
    auto make = [&] { return OraclePLSQLParserNew(f.tokens); };
    auto destroy = [](pOraclePLSQLParser p) { p->free(p); };
    // The sweep is run first for the size of the parser record itself, then once for the size of
    // each part in kParserParts.
    expectNullAndNothingKept(sizeof(OraclePLSQLParser), make, destroy);
    for (const auto &part : vostrel::kParserParts) {
        // Each part's name goes into the trace, so a failure shows which part's allocation was
        // being refused.
        SCOPED_TRACE(part.name);
        expectNullAndNothingKept(part.size, make, destroy);
    }
    // Once the sweeps are done, a construction with nothing refused must still give a parser,
    // which is then freed.
    pOraclePLSQLParser p = make();
    ASSERT_NE(p, nullptr);
    destroy(p);
}

TEST(PlsqlConstruction, LexerReturnsNullWithoutItsContext)
{
    std::string text = "BEGIN NULL; END;";
    pANTLR3_INPUT_STREAM in = vostrel::newInput(text);
    // Only the lexer record's size is swept; the input stream is made before the sweep and closed
    // after it, so every attempt reads the same stream.
    expectNullAndNothingKept(sizeof(OraclePLSQLLexer), [&] { return OraclePLSQLLexerNew(in); },
                             [](pOraclePLSQLLexer l) { l->free(l); });
    in->close(in);
}

}  // namespace

// Runs single PL/SQL parser rules through the parser context on text held
// in memory, and records what the runtime reports instead of printing it.
#pragma once

#include <string>
#include <vector>

#include "OraclePLSQLLexer.h"
#include "OraclePLSQLParser.h"
#include "harness.h"

namespace vostrel {

struct Report {
    ANTLR3_UINT32 type;
    std::string message;
    std::string ruleName;
};

class RuleRun {
public:
    explicit RuleRun(const std::string &text, bool upperCaseLookahead = false);
    ~RuleRun();
    RuleRun(const RuleRun &) = delete;
    RuleRun &operator=(const RuleRun &) = delete;

    pOraclePLSQLParser parser() const { return parser_; }
    pANTLR3_RECOGNIZER_SHARED_STATE state() const { return parser_->pParser->rec->state; }
    pANTLR3_INT_STREAM input() const { return tokens_->tstream->istream; }

    // The on-channel tokens after the run, end of input left out.
    std::vector<Token> tokens() const;
    const std::vector<Report> &reports() const { return reports_; }
    ANTLR3_UINT32 errorCount() const { return state()->errorCount; }

    // The top-level elements of a rule's tree: the children of a nil root,
    // or the tree itself.
    static std::vector<pANTLR3_BASE_TREE> elements(pANTLR3_BASE_TREE tree);
    static std::string text(pANTLR3_BASE_TREE tree);

private:
    static void capture(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *names);

    std::string text_;
    pANTLR3_INPUT_STREAM input_ = nullptr;
    pOraclePLSQLLexer lexer_ = nullptr;
    pANTLR3_COMMON_TOKEN_STREAM tokens_ = nullptr;
    pOraclePLSQLParser parser_ = nullptr;
    std::vector<Report> reports_;
};

}  // namespace vostrel

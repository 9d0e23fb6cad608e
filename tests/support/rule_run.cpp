/*
 * Builds a PL/SQL lexer, token stream and parser over a copy of the given text, and collects the
 * parser's error reports instead of displaying them. The constructor chains input stream, lexer,
 * token stream and parser, each made from the one before, and the destructor frees them in the
 * opposite order. The display hook finds its RuleRun through the recognizer's user pointer and
 * appends one Report per error, while tokens(), elements() and text() unpack what a parse left
 * behind.
 */
#include "rule_run.h"

#include <stdexcept>

namespace vostrel {

RuleRun::RuleRun(const std::string &text, bool upperCaseLookahead) : text_(text)
{
    // The stream reads text_'s own buffer rather than the argument, so text_ must stay alive and
    // unchanged for as long as the stream exists.
    input_ = antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text_.data()), ANTLR3_ENC_8BIT,
                                   static_cast<ANTLR3_UINT32>(text_.size()),
                                   reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("rule")));
    if (input_ == nullptr) throw std::runtime_error("no input stream");
    // With this set, look-ahead sees characters in upper case, so keywords match whatever case the
    // text uses.
    if (upperCaseLookahead) input_->setUcaseLA(input_, ANTLR3_TRUE);
    lexer_ = OraclePLSQLLexerNew(input_);
    tokens_ = antlr3CommonTokenStreamSourceNew(1025, TOKENSOURCE(lexer_));
    // Pull the tokens now, as the first look-ahead of any parse does, so
    // that positions are real even when a test starts out speculating.
    tokens_->tstream->_LT(tokens_->tstream, 1);
    parser_ = OraclePLSQLParserNew(tokens_);
    if (parser_ == nullptr) throw std::runtime_error("no parser");
    // The recognizer's user pointer leads the display hook back here.
    state()->userp = this;
    // From here on, errors are recorded in reports_ rather than printed.
    parser_->pParser->rec->displayRecognitionError = capture;
}

RuleRun::~RuleRun()
{
    if (parser_) parser_->free(parser_);
    if (tokens_) tokens_->free(tokens_);
    if (lexer_) lexer_->free(lexer_);
    if (input_) input_->close(input_);
}

void RuleRun::capture(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *)
{
    auto *self = static_cast<RuleRun *>(rec->state->userp);
    pANTLR3_EXCEPTION ex = rec->state->exception;
    // A null message or rule name is stored as an empty string.
    Report r{ex->type, ex->message ? static_cast<const char *>(ex->message) : "",
             ex->ruleName ? static_cast<const char *>(ex->ruleName) : ""};
    self->reports_.push_back(r);
}

std::vector<Token> RuleRun::tokens() const
{
    std::vector<Token> out;
    pANTLR3_VECTOR v = tokens_->getTokens(tokens_);
    for (ANTLR3_UINT32 i = 0; v != nullptr && i < v->size(v); i++) {
        auto *t = static_cast<pANTLR3_COMMON_TOKEN>(v->get(v, i));
        // End-of-file and hidden-channel tokens are skipped, so the list holds only what the
        // parser itself sees.
        if (t->getType(t) == ANTLR3_TOKEN_EOF || t->getChannel(t) != ANTLR3_TOKEN_DEFAULT_CHANNEL) continue;
        pANTLR3_STRING s = t->getText(t);
        out.push_back(Token{t->getType(t), s ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "",
                            t->getChannel(t), t->getLine(t), t->user1, t->user2});
    }
    return out;
}

std::vector<pANTLR3_BASE_TREE> RuleRun::elements(pANTLR3_BASE_TREE tree)
{
    std::vector<pANTLR3_BASE_TREE> out;
    if (tree == nullptr) return out;
    // A non-nil root is a single element; a nil root is a list whose children are the elements; a
    // null tree gives none.
    if (!tree->isNilNode(tree)) {
        out.push_back(tree);
        return out;
    }
    for (ANTLR3_UINT32 i = 0; i < tree->getChildCount(tree); i++) {
        out.push_back(static_cast<pANTLR3_BASE_TREE>(tree->getChild(tree, i)));
    }
    return out;
}

std::string RuleRun::text(pANTLR3_BASE_TREE tree)
{
    pANTLR3_STRING s = tree->toString(tree);
    return s ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "";
}

}  // namespace vostrel

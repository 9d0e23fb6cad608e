// Test-side wiring of a front end (input stream, lexer, token stream,
// parser) over text held in memory. Generic over a traits type, since the
// two grammars' generated headers cannot meet in one translation unit:
//   struct Traits {
//       using Lexer = ...; using Parser = ...;
//       static Lexer newLexer(pANTLR3_INPUT_STREAM);
//       static Parser newParser(pANTLR3_COMMON_TOKEN_STREAM);
//       static pANTLR3_BASE_TREE start(Parser);  // the start rule's tree
//   };
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <antlr3.h>

#include "harness.h"

namespace vostrel {

inline Token tokenOf(pANTLR3_COMMON_TOKEN t)
{
    pANTLR3_STRING s = t->getText(t);
    return Token{t->getType(t),
                 s != nullptr && s->chars != nullptr ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "",
                 t->getChannel(t), t->getLine(t), t->user1, t->user2};
}

template <class Traits>
struct FrontEnd {
    std::string text;
    pANTLR3_INPUT_STREAM input = nullptr;
    typename Traits::Lexer lexer = nullptr;
    pANTLR3_COMMON_TOKEN_STREAM tokens = nullptr;

    explicit FrontEnd(const std::string &source, bool upperCaseLookahead = false) : text(source)
    {
        input = antlr3StringStreamNew(reinterpret_cast<pANTLR3_UINT8>(text.data()), ANTLR3_ENC_8BIT,
                                      static_cast<ANTLR3_UINT32>(text.size()),
                                      reinterpret_cast<pANTLR3_UINT8>(const_cast<char *>("test")));
        if (input == nullptr) throw std::runtime_error("no input stream");
        if (upperCaseLookahead) input->setUcaseLA(input, ANTLR3_TRUE);
        lexer = Traits::newLexer(input);
        if (lexer == nullptr) throw std::runtime_error("no lexer");
        tokens = antlr3CommonTokenStreamSourceNew(1025, lexer->pLexer->rec->state->tokSource);
        if (tokens == nullptr) throw std::runtime_error("no token stream");
    }
    ~FrontEnd()
    {
        if (tokens) tokens->free(tokens);
        if (lexer) lexer->free(lexer);
        if (input) input->close(input);
    }
    FrontEnd(const FrontEnd &) = delete;
    FrontEnd &operator=(const FrontEnd &) = delete;

    // Pulls every token now, as the first look-ahead of a parse does.
    void fill() { tokens->tstream->_LT(tokens->tstream, 1); }

    std::uint32_t lexErrors() const { return lexer->pLexer->rec->state->errorCount; }

    // Every token but the end of input; with onChannelOnly, those the
    // parser sees.
    std::vector<Token> allTokens(bool onChannelOnly = false) const
    {
        std::vector<Token> out;
        pANTLR3_VECTOR v = tokens->getTokens(tokens);
        for (ANTLR3_UINT32 i = 0; v != nullptr && i < v->size(v); i++) {
            auto *t = static_cast<pANTLR3_COMMON_TOKEN>(v->get(v, i));
            if (t->getType(t) == ANTLR3_TOKEN_EOF) continue;
            if (onChannelOnly && t->getChannel(t) != ANTLR3_TOKEN_DEFAULT_CHANNEL) continue;
            out.push_back(tokenOf(t));
        }
        return out;
    }
};

// Counts the marks a parse sets on its token stream: one per speculative
// attempt or table-driven prediction, the measure of the work it did.
class MarkCounter {
public:
    explicit MarkCounter(pANTLR3_INT_STREAM is) : is_(is), runtimeMark_(is->mark)
    {
        current() = this;
        is_->mark = counting;
    }
    ~MarkCounter()
    {
        is_->mark = runtimeMark_;
        current() = nullptr;
    }
    MarkCounter(const MarkCounter &) = delete;
    MarkCounter &operator=(const MarkCounter &) = delete;
    std::uint64_t count() const { return count_; }

private:
    static MarkCounter *&current()
    {
        static thread_local MarkCounter *c = nullptr;
        return c;
    }
    static ANTLR3_MARKER counting(pANTLR3_INT_STREAM is)
    {
        MarkCounter *c = current();
        ++c->count_;
        return c->runtimeMark_(is);
    }

    pANTLR3_INT_STREAM is_;
    ANTLR3_MARKER (*runtimeMark_)(pANTLR3_INT_STREAM);
    std::uint64_t count_ = 0;
};

// Lexes the whole text.
template <class Traits>
LexResult lexWith(const std::string &text)
{
    FrontEnd<Traits> f(text);
    f.fill();
    return LexResult{f.allTokens(), f.lexErrors()};
}

// Parses the text from the start rule, counting the work.
template <class Traits>
ParseResult parseWith(const std::string &text)
{
    FrontEnd<Traits> f(text);
    typename Traits::Parser parser = Traits::newParser(f.tokens);
    if (parser == nullptr) throw std::runtime_error("no parser");
    ParseResult out;
    {
        MarkCounter marks(f.tokens->tstream->istream);
        pANTLR3_BASE_TREE tree = Traits::start(parser);
        out.marks = marks.count();
        out.errors = parser->pParser->rec->state->errorCount;
        if (out.errors == 0) out.listing = listTree(tree);
    }
    out.tokens = f.allTokens();
    parser->free(parser);
    return out;
}

// Parses the text from the start rule, once or, statementByStatement,
// again and again up to the end of the input.
template <class Traits>
ReportedParse parseReportingWith(const std::string &text, bool hostDisplay, bool statementByStatement)
{
    struct Capture {
        static void display(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *)
        {
            pANTLR3_EXCEPTION ex = rec->state->exception;
            auto *token = static_cast<pANTLR3_COMMON_TOKEN>(ex->token);
            std::string text = "<EOF>";
            if (token != nullptr && token->getType(token) != ANTLR3_TOKEN_EOF) text = tokenOf(token).text;
            static_cast<std::vector<SyntaxReport> *>(rec->state->userp)
                ->push_back(SyntaxReport{ex->type, ex->message ? static_cast<const char *>(ex->message) : "",
                                         ex->line, ex->charPositionInLine, text,
                                         static_cast<std::int64_t>(ex->index)});
        }
    };
    FrontEnd<Traits> f(text);
    typename Traits::Parser parser = Traits::newParser(f.tokens);
    if (parser == nullptr) throw std::runtime_error("no parser");
    ReportedParse out{};
    if (hostDisplay) {
        parser->pParser->rec->state->userp = &out.reports;
        parser->pParser->rec->displayRecognitionError = Capture::display;
    }
    pANTLR3_INT_STREAM in = f.tokens->tstream->istream;
    do {
        ANTLR3_MARKER before = in->index(in);
        Traits::start(parser);
        if (in->index(in) == before) break;  // a rule that reads nothing would read nothing again
    } while (statementByStatement && in->_LA(in, 1) != ANTLR3_TOKEN_EOF);
    out.errors = parser->pParser->rec->state->errorCount;
    parser->free(parser);
    return out;
}

struct Report {
    ANTLR3_UINT32 type;
    std::string message;
    std::string ruleName;
    std::string at;  // the token the error was raised at (its text, or "<EOF>")
    ANTLR3_UINT32 expecting = 0;  // the token type a failed match wanted
};

// Runs single parser rules through the parser context and records what
// the runtime reports instead of printing it.
template <class Traits>
class BasicRuleRun {
public:
    explicit BasicRuleRun(const std::string &text, bool upperCaseLookahead = false)
        : front_(text, upperCaseLookahead)
    {
        // Real positions even when a test starts out speculating.
        front_.fill();
        parser_ = Traits::newParser(front_.tokens);
        if (parser_ == nullptr) throw std::runtime_error("no parser");
        // The recognizer's user pointer leads the display hook back here.
        state()->userp = this;
        parser_->pParser->rec->displayRecognitionError = capture;
    }
    ~BasicRuleRun()
    {
        if (parser_) parser_->free(parser_);
    }
    BasicRuleRun(const BasicRuleRun &) = delete;
    BasicRuleRun &operator=(const BasicRuleRun &) = delete;

    typename Traits::Parser parser() const { return parser_; }
    pANTLR3_RECOGNIZER_SHARED_STATE state() const { return parser_->pParser->rec->state; }
    pANTLR3_INT_STREAM input() const { return front_.tokens->tstream->istream; }

    // The on-channel tokens after the run, end of input left out.
    std::vector<Token> tokens() const { return front_.allTokens(true); }
    const std::vector<Report> &reports() const { return reports_; }
    ANTLR3_UINT32 errorCount() const { return state()->errorCount; }

    // The top-level elements of a rule's tree: the children of a nil root,
    // or the tree itself.
    static std::vector<pANTLR3_BASE_TREE> elements(pANTLR3_BASE_TREE tree)
    {
        std::vector<pANTLR3_BASE_TREE> out;
        if (tree == nullptr) return out;
        if (!tree->isNilNode(tree)) {
            out.push_back(tree);
            return out;
        }
        for (ANTLR3_UINT32 i = 0; i < tree->getChildCount(tree); i++) {
            out.push_back(static_cast<pANTLR3_BASE_TREE>(tree->getChild(tree, i)));
        }
        return out;
    }
    static std::string text(pANTLR3_BASE_TREE tree)
    {
        pANTLR3_STRING s = tree->toString(tree);
        return s ? std::string(reinterpret_cast<char *>(s->chars), s->len) : "";
    }

private:
    static void capture(pANTLR3_BASE_RECOGNIZER rec, pANTLR3_UINT8 *)
    {
        auto *self = static_cast<BasicRuleRun *>(rec->state->userp);
        pANTLR3_EXCEPTION ex = rec->state->exception;
        self->reports_.push_back(Report{ex->type, ex->message ? static_cast<const char *>(ex->message) : "",
                                        ex->ruleName ? static_cast<const char *>(ex->ruleName) : "",
                                        self->textAt(ex->index), ex->expecting});
    }

    // The text of the token at a stream index; the end of input past the
    // last one. A recovery that conjures a missing token reports it at the
    // index of the token it stands before.
    std::string textAt(ANTLR3_MARKER index) const
    {
        pANTLR3_TOKEN_STREAM ts = front_.tokens->tstream;
        pANTLR3_COMMON_TOKEN t = index < static_cast<ANTLR3_MARKER>(front_.tokens->tokens->count)
                                     ? ts->get(ts, static_cast<ANTLR3_UINT32>(index))
                                     : nullptr;
        if (t == nullptr || t->getType(t) == ANTLR3_TOKEN_EOF) return "<EOF>";
        return tokenOf(t).text;
    }

    FrontEnd<Traits> front_;
    typename Traits::Parser parser_ = nullptr;
    std::vector<Report> reports_;
};

// What one rule did: the on-channel tokens with their marks (end of input
// left out), the top-level elements of its tree as text, the reports and
// errors, and how far it read.
struct RuleOutcome {
    std::vector<Token> tokens;
    std::vector<std::string> leaves;
    std::vector<Report> reports;
    ANTLR3_UINT32 errors = 0;
    ANTLR3_MARKER consumed = 0;
};

// `call` runs the rule on the parser and gives back its tree.
template <class Traits, class Call>
RuleOutcome runRule(const std::string &text, const Call &call, bool upperCaseLookahead = false)
{
    BasicRuleRun<Traits> r(text, upperCaseLookahead);
    RuleOutcome out;
    pANTLR3_BASE_TREE tree = call(r.parser());
    for (pANTLR3_BASE_TREE e : BasicRuleRun<Traits>::elements(tree)) out.leaves.push_back(BasicRuleRun<Traits>::text(e));
    out.tokens = r.tokens();
    out.reports = r.reports();
    out.errors = r.errorCount();
    out.consumed = r.input()->index(r.input());
    return out;
}

}  // namespace vostrel

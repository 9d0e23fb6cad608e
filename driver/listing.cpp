#include "listing.h"

#include <climits>
#include <cstdio>
#include <cstring>

ANTLR3_INT32 treeDepth = 0;
FILE *outputFile = nullptr;

namespace {

// Writes value as "%i" does, ending at end; gives where it starts.
char *decimal(char *end, int value)
{
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--end = '-';
    return end;
}

}  // namespace

bool printNode(pANTLR3_BASE_TREE t)
{
    if (t->isNilNode(t)) {
        return true;
    }
    // Line and text come from the node's own token: an imaginary root
    // reports its own line (0), not a child's.
    pANTLR3_COMMON_TOKEN token = t->getToken(t);
    ANTLR3_UINT32 line = 0;
    const char *text = "";
    int length = -1;  // up to the terminating NUL
    if (token != nullptr) {
        line = token->getLine(token);
        pANTLR3_INPUT_STREAM input = token->input;
        ANTLR3_MARKER start = token->getStartIndex(token);
        ANTLR3_MARKER stop = token->getStopIndex(token);
        if (token->textState == ANTLR3_TEXT_NONE && token->type != ANTLR3_TOKEN_EOF && input != nullptr &&
            input->encoding == ANTLR3_ENC_8BIT && stop >= start && stop - start < INT_MAX) {
            // A token whose text was never set is its bytes of the input:
            // printed from there, as far as the first NUL as its text would
            // be, rather than through a copy the runtime makes for every leaf
            // and keeps until the parser goes.
            text = reinterpret_cast<const char *>(start);
            length = static_cast<int>(stop - start + 1);
        } else {
            pANTLR3_STRING s = token->getText(token);
            // The end-of-input token may have no text at all.
            if (s != nullptr && s->chars != nullptr) {
                text = reinterpret_cast<const char *>(s->chars);
            }
        }
    }
    // "line<TAB>depth<TAB>" formatted here: taking printf's format apart
    // for every node was a tenth of the tool's run.
    char head[32];
    char *end = head + sizeof head;
    *--end = '\t';
    end = decimal(end, static_cast<int>(treeDepth));
    *--end = '\t';
    end = decimal(end, static_cast<int>(line));
    std::size_t headLength = static_cast<std::size_t>(head + sizeof head - end);
    std::size_t textLength = length < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(length));
    return std::fwrite(end, 1, headLength, stdout) == headLength &&
           std::fwrite(text, 1, textLength, stdout) == textLength && std::putchar('\n') != EOF;
}

bool printTree(pANTLR3_BASE_TREE t)
{
    ANTLR3_UINT32 count = t->children == nullptr ? 0 : t->getChildCount(t);
    if (count == 0) {
        return printNode(t);
    }
    if (!t->isNilNode(t)) {
        treeDepth++;
        bool written = printNode(t);
        treeDepth--;
        if (!written) return false;
    }
    for (ANTLR3_UINT32 i = 0; i < count; i++) {
        treeDepth++;
        bool written = printTree(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)));
        treeDepth--;
        if (!written) return false;
    }
    return true;
}

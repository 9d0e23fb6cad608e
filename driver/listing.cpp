#include "listing.h"

#include <cstdio>

ANTLR3_INT32 treeDepth = 0;
FILE *outputFile = nullptr;

void printNode(pANTLR3_BASE_TREE t)
{
    if (t->isNilNode(t)) {
        return;
    }
    // Line and text come from the node's own token: an imaginary root
    // reports its own line (0), not a child's.
    pANTLR3_COMMON_TOKEN token = t->getToken(t);
    ANTLR3_UINT32 line = 0;
    const char *text = "";
    if (token != nullptr) {
        line = token->getLine(token);
        pANTLR3_STRING s = token->getText(token);
        // The end-of-input token may have no text at all.
        if (s != nullptr && s->chars != nullptr) {
            text = reinterpret_cast<const char *>(s->chars);
        }
    }
    std::printf("%i", static_cast<int>(line));
    std::printf("\t%i", static_cast<int>(treeDepth));
    std::printf("\t%s", text);
    std::printf("\n");
}

void printTree(pANTLR3_BASE_TREE t)
{
    ANTLR3_UINT32 count = t->children == nullptr ? 0 : t->getChildCount(t);
    if (count == 0) {
        printNode(t);
        return;
    }
    if (!t->isNilNode(t)) {
        treeDepth++;
        printNode(t);
        treeDepth--;
    }
    for (ANTLR3_UINT32 i = 0; i < count; i++) {
        treeDepth++;
        printTree(static_cast<pANTLR3_BASE_TREE>(t->getChild(t, i)));
        treeDepth--;
    }
}

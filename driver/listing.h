// Tree listing: one line per node, "line<TAB>depth<TAB>text".
#pragma once

#include <antlr3.h>

// Listing depth counter and the stream the listing goes to; process-wide,
// as one process runs one parse.
extern ANTLR3_INT32 treeDepth;
extern FILE *outputFile;

// Writes t and its subtree, pre-order, with the standard output functions;
// false, with errno set, once a write fails (nothing more is written).
bool printTree(pANTLR3_BASE_TREE t);
bool printNode(pANTLR3_BASE_TREE t);

// The parser constructor's steps, the same for both grammars.

// Runs in the parser constructor once the tree adaptor and the vector
// factory exist. The generated code checks none of the runtime parser,
// the adaptor and the vector factory; without any of them the context is
// useless, so give everything back and let the caller see the failure.
// Then put in the shared error display and tree steps.
@parser::apifuncs {
    if (ctx->pParser == NULL || ctx->adaptor == NULL || ctx->vectors == NULL)
    {
        vostrelParserAbandon(ctx->vectors, ctx->adaptor);
        if (ctx->pParser != NULL)
        {
            ctx->pParser->free(ctx->pParser);
        }
        ANTLR3_FREE(ctx);
        return NULL;
    }
    vostrelParserInstall(ctx->pParser, ctx->adaptor, &ctx->vostrelFold);
}

@parser::postinclude {
#include "parser_constructor.h"
} @parser::context { VostrelNesting vostrelNesting; VostrelFold vostrelFold; } // nesting limit, folded chains (vostrel_recognizer.h)

// Runs in the parser constructor once the tree adaptor and the vector
// factory exist. The generated code never checks that the runtime parser
// was made; without one the context is useless, so give everything back
// and let the caller see the failure. Then put in the shared error display
// and tree steps.
@parser::apifuncs {
    if (ctx->pParser == NULL)
    {
        vostrelParserAbandon(ctx->vectors, ctx->adaptor);
        ANTLR3_FREE(ctx);
        return NULL;
    }
    vostrelParserInstall(ctx->pParser, ctx->adaptor);
}

// Runs in the parser constructor once the tree adaptor and the vector
// factory exist. The generated code never checks that the runtime parser
// was made; without one the context is useless, so give everything back
// and let the caller see the failure. Then put in the error display that
// does not leak and the tree steps that give dead empty roots back to the
// tree factory.
@parser::apifuncs {
    if (ctx->pParser == NULL)
    {
        if (ctx->vectors != NULL)
        {
            ctx->vectors->close(ctx->vectors);
        }
        if (ctx->adaptor != NULL)
        {
            ctx->adaptor->free(ctx->adaptor);
        }
        ANTLR3_FREE(ctx);
        return NULL;
    }
    runtimeDisplayRecognitionError = RECOGNIZER->displayRecognitionError;
    RECOGNIZER->displayRecognitionError = displayErrorWithoutLeak;
    runtimeAddChild = ctx->adaptor->addChild;
    runtimeRulePostProcessing = ctx->adaptor->rulePostProcessing;
    ctx->adaptor->addChild = addChildReusingRoots;
    ctx->adaptor->rulePostProcessing = rulePostProcessingReusingRoots;
}

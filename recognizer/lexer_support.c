#include "vostrel_recognizer.h"

pANTLR3_LEXER
vostrelLexerNewStream(ANTLR3_UINT32 sizeHint, pANTLR3_INPUT_STREAM input, pANTLR3_RECOGNIZER_SHARED_STATE state)
{
    /* The runtime reads the input as it makes the lexer. */
    if (input == NULL)
    {
        return NULL;
    }
    return antlr3LexerNewStream(sizeHint, input, state);
}

void
vostrelRewindAfterDigits(pANTLR3_INT_STREAM is)
{
    ANTLR3_UCHAR c = is->_LA(is, 1);

    if (c < '0' || c > '9')
    {
        is->rewindLast(is);
    }
}

ANTLR3_BOOLEAN
vostrelAtTokenStart(pANTLR3_LEXER lexer)
{
    pANTLR3_INT_STREAM is = lexer->input->istream;

    return is->index(is) == lexer->rec->state->tokenStartCharIndex ? ANTLR3_TRUE : ANTLR3_FALSE;
}

VostrelLookahead
vostrelLookaheadAsWritten(pANTLR3_INPUT_STREAM input)
{
    VostrelLookahead inForce = input->istream->_LA;

    input->setUcaseLA(input, ANTLR3_FALSE);
    return inForce;
}

void
vostrelLookaheadRestore(pANTLR3_INPUT_STREAM input, VostrelLookahead inForce)
{
    input->istream->_LA = inForce;
}

void
vostrelKeepText(pANTLR3_COMMON_TOKEN token)
{
    token->setText(token, token->getText(token));
}

#include "reports.h"
#include "vostrel_recognizer.h"

#include <string.h>

#include <stdio.h>

/* A decision's description is for the grammar's writer; the dispatcher's
 * lists every token of the grammar (2.5 KB for each bad character), so one
 * longer than this is left out, as the runtime leaves it out for decisions
 * coded as switches. */
#define MESSAGE_SHOWN 100

/* How much of the input a report quotes, as the runtime quotes it. */
#define CONTEXT_SHOWN 20

static void (*runtimeLexerReportError)(pANTLR3_BASE_RECOGNIZER);

/* Printable ASCII as it stands, any other byte as \xHH, so that a report
 * stays one readable line on any terminal. Written at once: standard
 * error is unbuffered. */
static void
printQuoted(const pANTLR3_UINT8 text, ANTLR3_INT32 width)
{
    char         line[CONTEXT_SHOWN * 4 + 2];
    char        *at = line;
    ANTLR3_INT32 i;

    for (i = 0; i < width && i < CONTEXT_SHOWN; i++)
    {
        if (text[i] >= 0x20 && text[i] < 0x7f)
        {
            *at++ = (char)text[i];
        }
        else
        {
            at += sprintf(at, "\\x%02X", (unsigned)text[i]);
        }
    }
    *at++ = '\n';
    *at = '\0';
    fputs(line, stderr);
}

/* The runtime's lexer report, with the dispatcher's alternative list left
 * out, characters and quoted input printed safely, and silence after the
 * first hundred reports. */
static void
displayLexerError(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames)
{
    pANTLR3_LEXER     lexer = (pANTLR3_LEXER)recognizer->super;
    pANTLR3_EXCEPTION ex = recognizer->state->exception;
    const char       *message = ex->message != NULL ? (const char *)ex->message : "";
    ANTLR3_INT32      width;

    (void)tokenNames;
    if (!vostrelReportShown(recognizer, "lexer"))
    {
        return;
    }
    if (strlen(message) > MESSAGE_SHOWN)
    {
        message = "";
    }
    fprintf(stderr, "%s(%d) : lexer error %d :\n\t%s at offset %d, ", vostrelReportSource(recognizer), ex->line, ex->type, message,
            ex->charPositionInLine + 1);
    width = ANTLR3_UINT32_CAST(((pANTLR3_UINT8)(lexer->input->data) + (lexer->input->size(lexer->input)))
                               - (pANTLR3_UINT8)(ex->index));
    if (width >= 1)
    {
        if (ex->c >= 0x20 && ex->c < 0x7f)
        {
            fprintf(stderr, "near '%c' :\n\t", (int)ex->c);
        }
        else
        {
            fprintf(stderr, "near char(0x%02X) :\n\t", (unsigned)ex->c);
        }
        printQuoted((pANTLR3_UINT8)(ex->index), width);
        return;
    }
    fprintf(stderr, "(end of input).\n\t This indicates a poorly specified lexer RULE\n\t or unterminated input "
                    "element such as: \"STRING[\"]\n");
    fprintf(stderr, "\t The lexer was matching from line %d, offset %d, which\n\t ",
            (ANTLR3_UINT32)(recognizer->state->tokenStartLine),
            (ANTLR3_UINT32)(recognizer->state->tokenStartCharPositionInLine));
    width = ANTLR3_UINT32_CAST(ex->index) - ANTLR3_UINT32_CAST(recognizer->state->tokenStartCharIndex);
    if (width >= 1)
    {
        fprintf(stderr, "looks like this:\n\t\t");
        printQuoted((pANTLR3_UINT8)(recognizer->state->tokenStartCharIndex), width);
    }
    else
    {
        fprintf(stderr, "is also the end of the line, so you must check your lexer rules\n");
    }
}

/* The runtime chains every exception to the one before and frees the chain
 * only with the lexer: a byte no token takes kept about 175 bytes alive
 * until the end. Once reported, the earlier ones are given back. */
static void
reportLexerError(pANTLR3_BASE_RECOGNIZER recognizer)
{
    pANTLR3_EXCEPTION ex = recognizer->state->exception;
    pANTLR3_EXCEPTION earlier;

    runtimeLexerReportError(recognizer);
    if (ex != NULL && ex == recognizer->state->exception && ex->nextException != NULL)
    {
        earlier = ex->nextException;
        ex->nextException = NULL;
        earlier->freeEx(earlier);
    }
}

pANTLR3_LEXER
vostrelLexerNewStream(ANTLR3_UINT32 sizeHint, pANTLR3_INPUT_STREAM input, pANTLR3_RECOGNIZER_SHARED_STATE state)
{
    pANTLR3_LEXER lexer;

    /* The runtime reads the input as it makes the lexer. */
    if (input == NULL)
    {
        return NULL;
    }
    lexer = antlr3LexerNewStream(sizeHint, input, state);
    if (lexer != NULL)
    {
        runtimeLexerReportError = lexer->rec->reportError;
        lexer->rec->reportError = reportLexerError;
        lexer->rec->displayRecognitionError = displayLexerError;
    }
    return lexer;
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

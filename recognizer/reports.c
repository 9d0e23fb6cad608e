#include "reports.h"

#include <stdio.h>
#include <string.h>

/* A file of garbage makes an error of every token or byte: the reports stop
 * after this many per recognizer (the count goes on). */
#define REPORTS_SHOWN 100

void
vostrelReportOpen(VostrelReportText *text, FILE *stream)
{
    text->stream = stream;
    text->length = 0;
}

void
vostrelReportClose(VostrelReportText *text)
{
    if (text->length > 0)
    {
        fwrite(text->buffer, 1, text->length, text->stream);
    }
    text->length = 0;
}

void
vostrelReportAdd(VostrelReportText *text, const char *piece)
{
    size_t length = strlen(piece);

    if (text->length + length > sizeof text->buffer)
    {
        vostrelReportClose(text);
    }
    if (length > sizeof text->buffer)
    {
        /* A long token's text goes out as it is. */
        fwrite(piece, 1, length, text->stream);
        return;
    }
    memcpy(text->buffer + text->length, piece, length);
    text->length += length;
}

void
vostrelReportBind(void)
{
    /* Read through volatile, so that no call is folded away. */
    static const char *volatile nothing = "";
    volatile size_t             none    = 0;
    char                        scratch[1];

    memcpy(scratch, nothing, none + strlen(nothing));
    fwrite(nothing, 1, none, stderr);
    snprintf(scratch, none, "%d", 0);
}

void
vostrelReportAddNumber(VostrelReportText *text, int number)
{
    char     digits[16];
    char    *start = digits + sizeof digits;
    unsigned magnitude = number < 0 ? 0u - (unsigned)number : (unsigned)number;

    *--start = '\0';
    do
    {
        *--start = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
    {
        *--start = '-';
    }
    vostrelReportAdd(text, start);
}

const char *
vostrelReportSource(pANTLR3_BASE_RECOGNIZER recognizer)
{
    pANTLR3_EXCEPTION    ex = recognizer->state->exception;
    pANTLR3_COMMON_TOKEN token = recognizer->type == ANTLR3_TYPE_PARSER ? (pANTLR3_COMMON_TOKEN)ex->token : NULL;
    pANTLR3_STRING       name;

    if (ex->streamName == NULL || (name = ex->streamName->to8(ex->streamName)) == NULL)
    {
        return token != NULL && token->type == ANTLR3_TOKEN_EOF ? "-end of input-" : "-unknown source-";
    }
    return (const char *)name->chars;
}

ANTLR3_BOOLEAN
vostrelReportShown(pANTLR3_BASE_RECOGNIZER recognizer, const char *kind)
{
    pANTLR3_EXCEPTION ex    = recognizer->state->exception;
    ANTLR3_UINT32     count = recognizer->state->errorCount;

    if (count <= REPORTS_SHOWN)
    {
        return ANTLR3_TRUE;
    }
    /* Also on the nesting limit's way, where the stack may be short. */
    if (count == REPORTS_SHOWN + 1)
    {
        VostrelReportText text;

        vostrelReportOpen(&text, stderr);
        vostrelReportAdd(&text, vostrelReportSource(recognizer));
        vostrelReportAdd(&text, "(");
        vostrelReportAddNumber(&text, (int)ex->line);
        vostrelReportAdd(&text, ") : further ");
        vostrelReportAdd(&text, kind);
        vostrelReportAdd(&text, " errors are counted but not reported\n");
        vostrelReportClose(&text);
    }
    return ANTLR3_FALSE;
}

/* The runtime's description of a token, as it shows in a parser report. The
 * same function serves every common token; it is taken from the token being
 * described, as the runtime keeps it to itself. */
static __thread pANTLR3_STRING (*runtimeTokenToString)(pANTLR3_COMMON_TOKEN);

/* Where a pointer into the token's input lies, in characters from its start;
 * false for a token made by error recovery, which points nowhere. */
static ANTLR3_BOOLEAN
offsetInInput(pANTLR3_COMMON_TOKEN token, ANTLR3_MARKER at, unsigned long long *offset)
{
    pANTLR3_INPUT_STREAM input = token->input;
    ANTLR3_MARKER        data;

    if (input == NULL || input->data == NULL)
    {
        return ANTLR3_FALSE;
    }
    data = (ANTLR3_MARKER)input->data;
    if (at < data || at > data + (ANTLR3_MARKER)input->sizeBuf)
    {
        return ANTLR3_FALSE;
    }
    *offset = (unsigned long long)(at - data) / (input->charByteSize > 1 ? input->charByteSize : 1);
    return ANTLR3_TRUE;
}

/* The runtime prints a token's start and stop as they are held: pointers
 * into the input, which differ from run to run and disclose where the heap
 * lies. Here they are the characters' offsets in the input. */
static pANTLR3_STRING
describeToken(pANTLR3_COMMON_TOKEN token)
{
    static const char    startTag[] = "(Start: ";
    pANTLR3_STRING       text = runtimeTokenToString(token);
    unsigned long long   start;
    unsigned long long   stop;
    const char          *from;
    const char          *to;
    char                 middle[64];
    size_t               head;
    size_t               tail;
    size_t               width;
    pANTLR3_UINT8        joined;
    pANTLR3_STRING       described;

    if (text == NULL || text->chars == NULL || !offsetInInput(token, token->getStartIndex(token), &start)
        || !offsetInInput(token, token->getStopIndex(token), &stop))
    {
        return text;
    }
    from = strstr((const char *)text->chars, startTag);
    to   = from == NULL ? NULL : strchr(from, ')');
    if (to == NULL)
    {
        return text;
    }
    head  = (size_t)(from - (const char *)text->chars) + sizeof startTag - 1;
    tail  = text->len - (size_t)(to - (const char *)text->chars);
    width = (size_t)snprintf(middle, sizeof middle, "%llu-Stop: %llu", start, stop);
    joined = (pANTLR3_UINT8)ANTLR3_MALLOC(head + width + tail + 1);
    if (joined == NULL)
    {
        return text;
    }
    memcpy(joined, text->chars, head);
    memcpy(joined + head, middle, width);
    memcpy(joined + head + width, to, tail);
    joined[head + width + tail] = '\0';
    described = text->factory->newPtr8(text->factory, joined, (ANTLR3_UINT32)(head + width + tail));
    ANTLR3_FREE(joined);
    return described == NULL ? text : described;
}

pANTLR3_STRING
vostrelDescribeToken(pANTLR3_COMMON_TOKEN token)
{
    if (token->toString != describeToken)
    {
        runtimeTokenToString = token->toString;
    }
    return describeToken(token);
}

void
vostrelDisplayDescribingTokens(pANTLR3_BASE_RECOGNIZER recognizer, pANTLR3_UINT8 *tokenNames,
                               void (*display)(pANTLR3_BASE_RECOGNIZER, pANTLR3_UINT8 *))
{
    pANTLR3_COMMON_TOKEN token = (pANTLR3_COMMON_TOKEN)recognizer->state->exception->token;
    pANTLR3_STRING (*toString)(pANTLR3_COMMON_TOKEN);

    if (token == NULL || token->toString == describeToken)
    {
        display(recognizer, tokenNames);
        return;
    }
    toString = token->toString;
    runtimeTokenToString = toString;
    token->toString = describeToken;
    display(recognizer, tokenNames);
    token->toString = toString;
}

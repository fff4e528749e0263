#include "text/HtmlTokenScanner.h"

// The rule table of tagged text, turned into a matcher at build time. Longest match wins,
// the earlier rule on equal length; characters read past the longest complete match are
// given back. The input ends at the NUL sentinel behind it, so no refill is ever needed.
int HtmlTokenScanner::matchToken()
{
    using Byte = unsigned char;
    const Byte *const data = reinterpret_cast<const Byte *>(m_input.constData());
    const Byte *const limit = data + m_input.size();
    const Byte *cursor = data + m_cursor;
    const Byte *marker = cursor;
    const auto token = [&](int code) {
        m_cursor = int(cursor - data);
        return code;
    };
    for (;;) {
        const Byte *const start = cursor;
        /*!re2c
            re2c:define:YYCTYPE = Byte;
            re2c:define:YYCURSOR = cursor;
            re2c:define:YYMARKER = marker;
            re2c:yyfill:enable = 0;
            re2c:sentinel = 0;

            "\x22" [^\x22\x00]* "\x22" {
                setTokenText(QByteArray(reinterpret_cast<const char *>(start) + 1, int(cursor - start) - 2));
                return token(TOKEN_STRING);
            }
            [ \t\n]+ { continue; }
            "<end>" { return token(TOKEN_END_MARK); }
            "<br>" { return token(TOKEN_BR); }
            "<br w>" { return token(TOKEN_BR_WRAP); }
            "<a href=" { return token(TOKEN_LINK); }
            "</a>" { return token(TOKEN_LINK_END); }
            "<font STYLE=" { return token(TOKEN_FONT); }
            "<div>" { return token(TOKEN_DIV); }
            "<div align=\"center\">" { return token(TOKEN_DIV_CENTER); }
            "<div align=\"justify\">" { return token(TOKEN_DIV_JUSTIFY); }
            "<div align=\"left\">" { return token(TOKEN_DIV_LEFT); }
            "<div align=\"right\">" { return token(TOKEN_DIV_RIGHT); }
            "</div>" { return token(TOKEN_DIV_END); }
            ">" { return token(TOKEN_TAG_CLOSE); }
            "</font>" { return token(TOKEN_FONT_END); }
            "<nd:&nbsp;>" { return token(TOKEN_HIDDEN_SPACE); }

            * {
                echo(reinterpret_cast<const char *>(start), 1);
                continue;
            }

            // The end of the input, or a NUL inside it, which is an ordinary character.
            "\x00" {
                if (start == limit) {
                    cursor = start;
                    return token(TOKEN_EOF);
                }
                echo(reinterpret_cast<const char *>(start), 1);
                continue;
            }
        */
    }
}

#!/usr/bin/env python3
"""Adds one message to a .ts catalogue, in the layout lupdate writes:
add-translation.py FILE CONTEXT SOURCE TRANSLATION (an existing message is left as it is)."""
import sys
from xml.sax.saxutils import escape

path, context_name, source, translation = sys.argv[1:5]
text = open(path, encoding='utf-8').read()
message = ('    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n    </message>\n'
           % (escape(source, {"'": '&apos;', '"': '&quot;'}), escape(translation, {"'": '&apos;', '"': '&quot;'})))
header = '<context>\n    <name>%s</name>\n' % escape(context_name)
if message.split('<translation>')[0] in text.split(header, 1)[-1].split('</context>', 1)[0] and header in text:
    sys.exit(0)
if header in text:
    start = text.index(header)
    end = text.index('</context>', start)
    text = text[:end] + message + text[end:]
else:
    text = text.replace('</TS>', header + message + '</context>\n</TS>')
open(path, 'w', encoding='utf-8').write(text)

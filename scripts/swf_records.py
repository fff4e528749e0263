#!/usr/bin/env python3
"""Generates the SWF record classes from their field tables.

Each TOML file under src/swf/records is one family of record classes; every
top-level table is one class, named after its XML element. The script writes,
per family, a header and a source file that declare the classes, their members,
accessors, creators, field descriptors and registry rows; the record engine
runs the six operations over the descriptors.

usage: swf_records.py OUTDIR FAMILY.toml... [--known FAMILY.toml...]
Families after --known are only read, so that their classes can be referred to.
"""
import os
import re
import sys
import tomllib

SCALARS = {
    # word: (default store, C++ type by store)
    'u8': 'U8', 'u16': 'U16', 'u32': 'I32', 's16': 'I32', 's32': 'I32',
    'ub': 'I32', 'sb': 'I32', 'fb': 'F32', 'fixed8': 'F32', 'fixed': 'F32',
    'f32': 'F32', 'f64': 'F64', 'cstring': 'Text', 'pstring': 'Text',
}
ENC = {
    'u8': 'U8', 'u16': 'U16', 'u32': 'U32', 's16': 'S16', 's32': 'S32', 'ub': 'UB', 'sb': 'SB',
    'fb': 'FB', 'fixed8': 'Fixed8', 'fixed': 'Fixed', 'f32': 'F32', 'f64': 'F64',
    'cstring': 'CString', 'pstring': 'PString',
}
CTYPE = {'U8': 'uint8_t', 'U16': 'uint16_t', 'I32': 'int32_t', 'Bool': 'bool', 'F32': 'float',
         'F64': 'double'}
STORES = {'u8': 'U8', 'u16': 'U16', 'i32': 'I32', 'bool': 'Bool', 'float': 'F32', 'double': 'F64'}
KINDS = {
    'item': ('swf::SwfItem', None),
    'tag': ('swf::SwfTag', 'swf::SwfTag'),
    'action': ('swf::SwfAction', 'swf::SwfAction'),
    'stackitem': ('swf::SwfStackItem', 'swf::SwfStackItem'),
    'style': ('swf::SwfStyle', 'swf::SwfStyle'),
    'filter': ('swf::SwfFilter', 'swf::SwfFilter'),
    'shapeitem': ('swf::SwfShapeItem', 'swf::SwfShapeItem'),
    # A record class written by hand (its header named by include) that tables may hold.
    'external': (None, None),
}
TYPED = {'Tag': 'swf::SwfTag', 'Action': 'swf::SwfAction', 'StackItem': 'swf::SwfStackItem',
         'Style': 'swf::SwfStyle', 'Filter': 'swf::SwfFilter', 'ShapeItem': 'swf::SwfShapeItem'}
CONTEXT = ['swfVersion', 'isLast', 'tagVersion', 'alpha', 'fillBits', 'lineBits', 'glyphBits',
           'advanceBits', 'glyphBits2', 'advanceBits2', 'wideGlyphOffsets', 'wideMap', 'glyphCount']
OPS = {'==': 'Eq', '!=': 'Ne', '<': 'Lt', '<=': 'Le', '>': 'Gt', '>=': 'Ge'}
XMLWORDS = {'attribute': 'Attr', 'trace': 'TraceOnly', 'not written': 'NotWritten'}
FIELD_KEYS = {'name', 'enc', 'xml', 'if', 'count', 'default', 'type', 'warn', 'presence',
              'width_bias', 'set', 'value', 'from', 'align', 'begin_if', 'end_if', 'text'}
CLASS_KEYS = {'kind', 'code', 'fields', 'declare', 'custom', 'include', 'ends_list'}
OPERATIONS = ['parse', 'dump', 'calcSize', 'write', 'writeXml', 'parseXml']


class TableError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f'{path}:{line}: error: {message}')


class Family:
    def __init__(self, path):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        with open(path, 'rb') as f:
            raw = f.read()
        self.lines = raw.decode('utf-8').splitlines()
        try:
            self.data = tomllib.loads(raw.decode('utf-8'))
        except tomllib.TOMLDecodeError as e:
            m = re.search(r'line (\d+)', str(e))
            raise TableError(path, m.group(1) if m else 1, str(e))

    def line_of(self, cls, field=None):
        """The line of a class header, or of a field inside it, for messages."""
        start = 0
        for i, text in enumerate(self.lines):
            if re.match(r'\s*\[\s*"?' + re.escape(cls) + r'"?\s*\]', text):
                start = i
                break
        if field is None:
            return start + 1
        for i in range(start + 1, len(self.lines)):
            if re.match(r'\s*\[\s*"?[A-Za-z_]', self.lines[i]):
                break
            if re.search(r'name\s*=\s*"' + re.escape(field) + '"', self.lines[i]):
                return i + 1
        return start + 1


def upper_first(name):
    return name[0].upper() + name[1:]


class Field:
    pass


class Record:
    def __init__(self, family, name, table, classes):
        self.family = family
        self.name = name
        self.err_line = family.line_of(name)
        if not re.fullmatch(r'[A-Z][A-Za-z0-9_]*', name):
            self.fail(f'class name "{name}" is not an element name')
        if not isinstance(table, dict):
            self.fail(f'"{name}" must be a table')
        for key in table:
            if key not in CLASS_KEYS:
                self.fail(f'unknown class key "{key}"')
        self.kind = table.get('kind', 'item')
        if self.kind not in KINDS:
            self.fail(f'unknown kind "{self.kind}"')
        self.base, self.registry = KINDS[self.kind]
        self.code = table.get('code')
        if self.code is not None and self.registry is None:
            self.fail('only registry kinds have a code')
        self.declare = table.get('declare', [])
        self.custom = table.get('custom', [])
        for op in self.custom:
            if op not in OPERATIONS:
                self.fail(f'unknown operation "{op}" in custom')
        self.includes = table.get('include', [])
        if self.kind == 'external' and (not self.includes or table.get('fields') or self.code is not None):
            self.fail('an external class names its header in include and has no fields or code')
        self.ends_list = table.get('ends_list')
        self.raw_fields = table.get('fields', [])
        self.classes = classes
        self.fields = []
        self.conds = []

    def fail(self, message, field=None):
        line = self.family.line_of(self.name, field) if field else self.err_line
        raise TableError(self.family.path, line, f'{self.name}: {message}')

    def index_of(self, fname, at):
        for i, f in enumerate(self.fields):
            if f.name == fname and f.is_value:
                return i
        self.fail(f'"{fname}" is not an earlier field', at)

    def condition(self, text, at):
        # Alternatives joined by || hold when any of them holds.
        parts = text.split('||')
        first = len(self.conds)
        for k, part in enumerate(parts):
            self.single_condition(part, at)
            if k + 1 < len(parts):
                self.conds[-1] = self.conds[-1][:4] + (len(self.conds),)
        return first

    def single_condition(self, text, at):
        text = text.strip()
        m = re.fullmatch(r'(!?)\s*(ctx\.)?([A-Za-z_][A-Za-z0-9_]*)\s*(?:(==|!=|<=|>=|<|>)\s*(-?(?:0x[0-9A-Fa-f]+|\d+)))?', text)
        if not m:
            self.fail(f'condition "{text}" is not understood', at)
        neg, is_ctx, var, op, value = m.groups()
        if neg and op:
            self.fail(f'condition "{text}" mixes ! and a comparison', at)
        if is_ctx:
            if var not in CONTEXT:
                self.fail(f'unknown context value "{var}"', at)
            field, ctx = -1, var
        else:
            field, ctx = self.index_of(var, at), 'None'
        if op:
            cop, cval = OPS[op], int(value, 0)
        else:
            cop, cval = ('Zero' if neg else 'NonZero'), 0
        self.conds.append((field, ctx, cop, cval, -1))
        return len(self.conds) - 1

    def build(self):
        open_ifs = []
        for raw in self.raw_fields:
            if not isinstance(raw, dict):
                self.fail('every field row must be an inline table')
            at = raw.get('name')
            for key in raw:
                if key not in FIELD_KEYS:
                    self.fail(f'unknown field key "{key}"', at)
            f = Field()
            f.name = raw.get('name')
            f.enc = None
            f.store = 'None'
            f.xml = 'Attr'
            f.cond = -1
            f.width = 0
            f.width_field = -1
            f.width_bias = int(raw.get('width_bias', 0))
            f.warn = False
            f.presence = bool(raw.get('presence', False))
            f.default = raw.get('default', 0)
            f.rule = 'Count'
            f.count_field = -1
            f.item = 'nullptr'
            f.ctx = 'None'
            f.ctx_value = 0
            f.ctx_from = -1
            f.cond_text = None
            f.jump = -1
            f.is_value = False
            f.ctype = None
            f.item_class = None
            f.record_class = None
            if raw.get('align'):
                f.enc = 'Align'
            elif 'begin_if' in raw:
                f.enc = 'If'
                f.cond = self.condition(raw['begin_if'], at)
                f.cond_text = raw.get('text', raw['begin_if'].replace('ctx.', 'ctx->'))
                open_ifs.append(len(self.fields))
            elif raw.get('end_if'):
                f.enc = 'EndIf'
                if not open_ifs:
                    self.fail('end_if without begin_if', at)
                self.fields[open_ifs.pop()].jump = len(self.fields)
            elif 'set' in raw:
                f.enc = 'CtxSet'
                if raw['set'] not in CONTEXT:
                    self.fail(f'unknown context value "{raw["set"]}"', at)
                f.ctx = raw['set']
                if 'from' in raw:
                    f.ctx_from = self.index_of(raw['from'], at)
                else:
                    f.ctx_value = int(raw.get('value', 0))
            else:
                if not f.name or not re.fullmatch(r'[a-z][A-Za-z0-9_]*', f.name):
                    self.fail(f'field name "{f.name}" must start with a small letter', at)
                if any(g.name == f.name for g in self.fields):
                    self.fail(f'field "{f.name}" given twice', at)
                if 'enc' not in raw:
                    self.fail(f'field "{f.name}" has no enc', at)
                self.encoding(f, raw, at)
                f.is_value = True
            if 'if' in raw:
                f.cond = self.condition(raw['if'], at)
            self.fields.append(f)
        if open_ifs:
            self.fail('begin_if without end_if')
        self.end_test = 'nullptr'
        if self.ends_list is not None:
            # Comparisons joined by && must all hold for the item to end its list.
            tests = []
            for part in self.ends_list.split('&&'):
                m = re.fullmatch(r'\s*([a-z][A-Za-z0-9_]*)\s*(==|!=|<=|>=|<|>)\s*(-?(?:0x[0-9A-Fa-f]+|\d+))\s*', part)
                if not m:
                    self.fail(f'ends_list "{self.ends_list}" is not understood')
                self.index_of(m.group(1), None)
                tests.append(f'r->m_{m.group(1)} {m.group(2)} {int(m.group(3), 0)}')
            self.end_test = (f'[](const swf::SwfItem *item) -> bool {{ const auto *r = static_cast<const {self.name} *>(item); '
                             f'return {" && ".join(tests)}; }}')
        for f in self.fields:
            if f.presence and not (f.enc == 'UB' and f.store == 'Bool'):
                self.fail(f'presence flag "{f.name}" must be ub(1)', f.name)

    def encoding(self, f, raw, at):
        enc = raw['enc'].strip()
        m = re.fullmatch(r'(ub|sb|fb|bytes)\(\s*((?:ctx\.)?[A-Za-z0-9_]+)\s*\)', enc)
        xml_word = raw.get('xml')
        if m:
            word, arg = m.groups()
            if arg.startswith('ctx.'):
                # A width that the enclosing records hand down through the context.
                if word == 'bytes' or arg[4:] not in CONTEXT:
                    self.fail(f'"{enc}" is not a context width', at)
                f.ctx = arg[4:]
            elif arg.isdigit():
                f.width = int(arg)
            else:
                f.width_field = self.index_of(arg, at)
            if word == 'bytes':
                f.enc, f.store, f.xml = 'Bytes', 'Data', 'Base64'
            else:
                f.enc, f.store = ENC[word], SCALARS[word]
                if word == 'ub' and f.width == 1 and f.width_field < 0:
                    f.store = 'Bool'
                f.warn = not (word == 'ub' and f.width == 1 and f.width_field < 0)
        elif enc in ENC:
            f.enc, f.store = ENC[enc], SCALARS[enc]
            f.warn = enc in ('fixed8', 'fixed', 'cstring', 'pstring')
        elif enc == 'rest':
            f.enc, f.store, f.xml = 'Rest', 'None', 'Child'
        elif enc.startswith('list of '):
            what = enc[len('list of '):].strip()
            f.enc, f.store, f.xml = 'List', 'None', 'Children'
            if what.startswith('typed '):
                kind = what[len('typed '):].strip()
                if kind not in TYPED:
                    self.fail(f'unknown registry "{kind}"', at)
                f.item = f'&{TYPED[kind]}::kind'
                f.item_class = TYPED[kind]
            else:
                if what not in self.classes:
                    self.fail(f'unknown record class "{what}"', at)
                f.item = f'&swf::{what}::itemKind'
                f.item_class = 'swf::' + what
                f.item_name = what
            count = raw.get('count', 'end')
            limit = re.fullmatch(r'end max\s+(?:(\d+)|([A-Za-z_][A-Za-z0-9_]*)\s*(?:\*\s*([A-Za-z_][A-Za-z0-9_]*))?)', count)
            if count == 'end':
                f.rule = 'ToEnd'
            elif limit:
                # To the end, but no more items than a constant or a field (times a field).
                f.rule = 'ToEndMax'
                constant, first, second = limit.groups()
                if constant:
                    f.width = int(constant)
                else:
                    f.count_field = self.index_of(first, at)
                    if second:
                        f.width_field = self.index_of(second, at)
            elif count == 'end item':
                f.rule = 'ToEndItem'
            elif count.startswith('bytes '):
                # Up to the end that a byte count read before the list gives.
                f.rule = 'ToEndBytes'
                f.count_field = self.index_of(count[len('bytes '):].strip(), at)
            else:
                f.rule = 'Count'
                f.count_field = self.index_of(count, at)
        elif enc in self.classes:
            f.enc, f.store, f.xml = 'Record', 'None', 'Child'
            f.record_class = enc
        else:
            self.fail(f'unknown encoding "{enc}"', at)
        if 'type' in raw:
            if f.store not in CTYPE or raw['type'] not in STORES:
                self.fail(f'type "{raw["type"]}" does not fit "{enc}"', at)
            f.store = STORES[raw['type']]
        if 'warn' in raw:
            f.warn = bool(raw['warn'])
        if xml_word is not None:
            # Bytes may be trace only; records and lists always take their children.
            if xml_word not in XMLWORDS or f.store == 'None' or (f.store == 'Data' and xml_word != 'trace'):
                self.fail(f'xml "{xml_word}" does not fit "{enc}"', at)
            f.xml = XMLWORDS[xml_word]
        if f.store == 'Text':
            f.warn = raw.get('warn', True)

    # --- output ---

    def member_type(self, f):
        if f.enc == 'Record':
            return 'swf::' + f.record_class
        if f.enc == 'Rest':
            return 'swf::Rest'
        if f.enc == 'List':
            return f'swf::List<{f.item_class}>'
        if f.store == 'Text':
            return 'swf::SwfText'
        if f.store == 'Data':
            return 'std::vector<uint8_t>'
        return CTYPE[f.store]

    def declaration(self):
        out = []
        out.append(f'class {self.name} : public {self.base}')
        out.append('{')
        out.append('public:')
        out.append(f'    {self.name}();')
        out.append(f'    ~{self.name}() override;')
        out.append('')
        out.append('    bool parse(swf::BitReader &reader, int end, swf::SwfContext *ctx) override;')
        out.append('    void dump(int indent, swf::SwfContext *ctx) override;')
        out.append('    int calcSize(swf::SwfContext *ctx, int start) override;')
        out.append('    void write(swf::BitWriter &writer, swf::SwfContext *ctx) override;')
        out.append('    void writeXml(xmlNodePtr parent, swf::SwfContext *ctx) override;')
        out.append('    void parseXml(xmlNodePtr node, swf::SwfContext *ctx) override;')
        out.append(f'    const char *elementName() const override {{ return "{self.name}"; }}')
        out.append('')
        out.append(f'    static {self.name} *get(swf::BitReader &reader, int end, swf::SwfContext *ctx);')
        out.append(f'    static {self.name} *getByName(const char *name);')
        if self.code is not None:
            out.append('    static swf::SwfItem *create();')
        out.append('    static const swf::ItemKind itemKind;')
        out.append('    static const swf::RecordDesc desc;')
        out.append('')
        for f in self.fields:
            if not f.is_value:
                continue
            t = self.member_type(f)
            n = f.name
            if f.store == 'Text':
                out.append(f'    const char *{n}() const {{ return m_{n}.get(); }}')
                out.append(f'    void set{upper_first(n)}(const char *value) {{ m_{n}.set(value); }}')
            elif f.store == 'Data':
                out.append(f'    std::vector<uint8_t> &{n}() {{ return m_{n}; }}')
            elif f.enc in ('Record', 'Rest', 'List'):
                out.append(f'    {t} &{n}() {{ return m_{n}; }}')
            else:
                out.append(f'    {t} {n}() const {{ return m_{n}; }}')
                out.append(f'    void set{upper_first(n)}({t} value) {{ m_{n} = value; }}')
        for d in self.declare:
            out.append(f'    {d}')
        out.append('')
        out.append('private:')
        for f in self.fields:
            if not f.is_value:
                continue
            t = self.member_type(f)
            if f.store in CTYPE:
                out.append(f'    {t} m_{f.name} = {self.literal(f)};')
            else:
                out.append(f'    {t} m_{f.name};')
        out.append('    static const swf::FieldDesc s_fields[];')
        out.append('    static const swf::FieldCondition s_conds[];')
        out.append('};')
        return '\n'.join(out)

    def literal(self, f):
        v = f.default
        if f.store == 'Bool':
            return 'true' if v else 'false'
        if f.store in ('F32', 'F64'):
            text = repr(float(v))
            return text + ('f' if f.store == 'F32' else '')
        return str(int(v))

    def definition(self):
        n = self.name
        out = []
        if self.code is not None:
            # A record made in code writes its own code, as one made by the registry does.
            out.append(f'{n}::{n}() {{ type = decltype(type)({self.code}); }}')
        else:
            out.append(f'{n}::{n}() = default;')
        out.append(f'{n}::~{n}() = default;')
        for op, sig, call in [
            ('parse', 'bool {c}::parse(swf::BitReader &reader, int end, swf::SwfContext *ctx)',
             'return swf::codec::parse(*this, desc, reader, end, ctx);'),
            ('dump', 'void {c}::dump(int indent, swf::SwfContext *ctx)',
             'swf::codec::dump(*this, desc, indent, ctx);'),
            ('calcSize', 'int {c}::calcSize(swf::SwfContext *ctx, int start)',
             'return swf::codec::calcSize(*this, desc, ctx, start);'),
            ('write', 'void {c}::write(swf::BitWriter &writer, swf::SwfContext *ctx)',
             'swf::codec::write(*this, desc, writer, ctx);'),
            ('writeXml', 'void {c}::writeXml(xmlNodePtr parent, swf::SwfContext *ctx)',
             'swf::codec::writeXml(*this, desc, parent, ctx);'),
            ('parseXml', 'void {c}::parseXml(xmlNodePtr node, swf::SwfContext *ctx)',
             'swf::codec::parseXml(*this, desc, node, ctx);'),
        ]:
            if op in self.custom:
                continue
            out.append(sig.format(c=n))
            out.append('{')
            out.append(f'    {call}')
            out.append('}')
        out.append(f'{n} *{n}::get(swf::BitReader &reader, int end, swf::SwfContext *ctx)')
        out.append('{')
        out.append(f'    auto *record = new {n};')
        out.append('    record->parse(reader, end, ctx);')
        out.append('    return record;')
        out.append('}')
        out.append(f'{n} *{n}::getByName(const char *name)')
        out.append('{')
        out.append(f'    return name && std::strcmp(name, "{n}") == 0 ? new {n} : nullptr;')
        out.append('}')
        if self.code is not None:
            out.append(f'swf::SwfItem *{n}::create()')
            out.append('{')
            out.append(f'    return new {n};')
            out.append('}')
        out.append(f'const swf::ItemKind {n}::itemKind = {{"{n}",')
        out.append(f'    [](swf::BitReader &r, int end, swf::SwfContext *ctx) -> swf::SwfItem * {{ return get(r, end, ctx); }},')
        out.append(f'    [](const char *name) -> swf::SwfItem * {{ return getByName(name); }}, {self.end_test}}};')
        conds = ', '.join(f'{{{fi}, swf::CtxField::{c}, swf::Op::{o}, {v}, {nx}}}' for fi, c, o, v, nx in self.conds) \
            or '{-1, swf::CtxField::None, swf::Op::NonZero, 0, -1}'
        out.append(f'const swf::FieldCondition {n}::s_conds[] = {{{conds}}};')
        out.append(f'const swf::FieldDesc {n}::s_fields[] = {{')
        for f in self.fields:
            name = f'"{f.name}"' if f.name else 'nullptr'
            text = '"' + f.cond_text.replace('"', '\\"') + '"' if f.cond_text else 'nullptr'
            if f.is_value:
                if f.enc in ('Record', 'Rest'):
                    acc = f'[](swf::SwfItem *r) -> void * {{ return static_cast<swf::SwfItem *>(&static_cast<{n} *>(r)->m_{f.name}); }}'
                elif f.enc == 'List':
                    acc = f'[](swf::SwfItem *r) -> void * {{ return static_cast<swf::SwfList *>(&static_cast<{n} *>(r)->m_{f.name}); }}'
                else:
                    acc = f'[](swf::SwfItem *r) -> void * {{ return &static_cast<{n} *>(r)->m_{f.name}; }}'
            else:
                acc = 'nullptr'
            out.append(f'    {{{name}, swf::Enc::{f.enc}, swf::Store::{f.store}, swf::XmlForm::{f.xml}, {f.cond}, '
                       f'{f.width}, {f.width_field}, {f.width_bias}, {"true" if f.warn else "false"}, '
                       f'{"true" if f.presence else "false"}, {float(f.default)!r}, swf::ListRule::{f.rule}, '
                       f'{f.count_field}, {f.item}, swf::CtxField::{f.ctx}, {f.ctx_value}, {f.ctx_from}, '
                       f'{text}, {f.jump},')
            out.append(f'     {acc}}},')
        if not self.fields:
            # A record without fields still needs one row: arrays are never empty.
            out.append('    {nullptr, swf::Enc::Align, swf::Store::None, swf::XmlForm::Attr, -1, 0, -1, 0, false, false, '
                       '0.0, swf::ListRule::Count, -1, nullptr, swf::CtxField::None, 0, -1, nullptr, -1, nullptr},')
        out.append('};')
        out.append(f'const swf::RecordDesc {n}::desc = {{"{n}", s_fields, {len(self.fields)}, s_conds}};')
        return '\n'.join(out)


def write_file(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    outdir = argv[1]
    args = argv[2:]
    known_at = args.index('--known') if '--known' in args else len(args)
    own = [Family(p) for p in args[:known_at]]
    known = [Family(p) for p in args[known_at + 1:]]
    home = {}
    for fam in known + own:
        for name in fam.data:
            if name in home:
                raise TableError(fam.path, fam.line_of(name), f'class "{name}" is also in {home[name].path}')
            home[name] = fam
    records = {}
    for fam in known + own:
        fam.records = [Record(fam, name, table, home) for name, table in fam.data.items()]
        for r in fam.records:
            r.build()
            records[r.name] = r
    os.makedirs(outdir, exist_ok=True)
    for fam in own:
        deps = []
        for r in fam.records:
            for f in r.fields:
                for cls in (f.record_class, getattr(f, 'item_name', None)):
                    if cls and home[cls] is not fam and home[cls].stem not in deps:
                        deps.append(home[cls].stem)
        extra = sorted({inc for r in fam.records for inc in r.includes})
        # Classes held by value come before their holders.
        ordered, seen = [], set()

        def visit(r, chain=()):
            if r.name in seen or r.kind == 'external':
                return
            if r.name in chain:
                raise TableError(fam.path, r.err_line, f'{r.name} holds itself')
            for f in r.fields:
                if f.record_class and home[f.record_class] is fam:
                    visit(records[f.record_class], chain + (r.name,))
            seen.add(r.name)
            ordered.append(r)
        for r in fam.records:
            visit(r)
        lists = {getattr(f, 'item_name', None) for r in ordered for f in r.fields} - {None}
        header = ['// Generated from ' + os.path.basename(fam.path) + ': edit the table, not this file.',
                  '#pragma once', '',
                  '#include "swf/codec/RecordDesc.h"',
                  '#include "swf/codec/Rest.h"', '',
                  '#include <cstdint>', '#include <vector>', '']
        header += [f'#include "swf/records/{d}.h"' for d in deps]
        header += [f'#include "{inc}"' for inc in extra]
        header += ['', 'namespace swf {', '']
        header += [f'class {name};' for name in sorted(lists) if home[name] is fam]
        header += ['']
        for r in ordered:
            header += [r.declaration(), '']
        header += ['}', '']
        source = ['// Generated from ' + os.path.basename(fam.path) + ': edit the table, not this file.',
                  f'#include "swf/records/{fam.stem}.h"', '',
                  '#include "swf/codec/RecordCodec.h"', '', '#include <cstring>', '', 'namespace swf {', '']
        for r in ordered:
            source += [r.definition(), '']
        for reg in sorted({r.registry for r in ordered if r.code is not None}):
            rows = [r for r in ordered if r.registry == reg and r.code is not None]
            var = reg.split('::')[-1] + 'Rows'
            source.append(f'static const swf::RegistryRow {var}[] = {{')
            for r in rows:
                source.append(f'    {{{r.code}, "{r.name}", &{r.name}::create}},')
            source.append('};')
            source.append(f'static const swf::RegistryRows {var}Added({reg}::registry(), {var}, {len(rows)});')
        source += ['', '}', '']
        os.makedirs(os.path.join(outdir, 'swf', 'records'), exist_ok=True)
        write_file(os.path.join(outdir, 'swf', 'records', fam.stem + '.h'), '\n'.join(header))
        write_file(os.path.join(outdir, 'swf', 'records', fam.stem + '.cpp'), '\n'.join(source))


if __name__ == '__main__':
    try:
        main(sys.argv)
    except TableError as e:
        sys.stderr.write(str(e) + '\n')
        sys.exit(1)

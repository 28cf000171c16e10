#!/usr/bin/env python3
"""Writes src/marking/codetables_data.cpp, the literal tables behind CCodeTables, and
data/rpics/code_tables.json, the part of them that the table and keypad pictures show.

The tables are read verbatim from data/codetables/code_tables.md (markdown tables) so that
look-alike Cyrillic and Latin letters stay exactly what they are (the transistor group letters are
Cyrillic, the month codes and year letters Latin, the keypad's "Г" Cyrillic among Latin letters).
The build does not run this script: its output is committed, marked as generated, and
scripts/check-generated checks that it is up to date.

The colours of the pictures' tables come from src/marking/bandcolours.h.

Usage: gen.py [<tables markdown> <output .cpp> [<output .json>]]  (default: the repository's files)
"""
import json
import os
import re
import sys

QUOTED = re.compile(r'"([^"]*)"')


def table_rows(lines, start):
    """Rows (lists of cell texts) of the markdown table whose header is lines[start]."""
    rows = []
    i = start + 2  # skip header and the |---| line
    while i < len(lines) and lines[i].startswith('|'):
        cells = [c.strip() for c in lines[i].strip().strip('|').split('|')]
        rows.append(cells)
        i += 1
    return rows


def header_cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def find_table(lines, must_contain):
    hits = [i for i, l in enumerate(lines) if l.startswith('|') and all(m in l for m in must_contain)]
    if len(hits) != 1:
        raise SystemExit(f'table with {must_contain}: {len(hits)} matches')
    return hits[0]


def lookup_name(cell):
    m = re.search(r'`CCodeTables::(\w+)`', cell)
    return m.group(1) if m else None


def parse_key(cell):
    cell = cell.strip()
    if re.fullmatch(r'-?\d+', cell):
        return int(cell)
    m = QUOTED.search(cell)
    if m:
        return m.group(1)
    return None  # "other", "any other text": the no-match row


def parse_text(cell):
    """A quoted text; an empty cell is None (the table's no-match value)."""
    cell = cell.strip()
    if cell == '':
        return None
    m = QUOTED.search(cell)
    if not m:
        raise SystemExit(f'no quoted text in cell {cell!r}')
    return m.group(1)


def parse_number(cell):
    cell = cell.strip()
    if not re.fullmatch(r'-?\d+(\.\d+)?(e\d+)?', cell):
        raise SystemExit(f'not a number: {cell!r}')
    return cell


def c_string(s):
    if s is None:
        return 'nullptr'
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Out:
    def __init__(self):
        self.parts = []
        self.names = []

    def indexed(self, name, keys, values, number, sparse=False):
        if any(not isinstance(k, int) for k in keys):
            raise SystemExit(f'{name}: keys are not indices')
        first = keys[0]
        if sparse and not number:
            # Indices the table does not list are empty cells.
            full = dict(zip(keys, values))
            keys = list(range(first, keys[-1] + 1))
            values = [full.get(k) for k in keys]
        if keys != list(range(first, first + len(keys))):
            raise SystemExit(f'{name}: indices are not contiguous: {keys}')
        kind = 'const double' if number else 'const char* const'
        cells = ', '.join(v if number else c_string(v) for v in values)
        self.parts.append(f'static {kind} k{name}Cells[] = {{{cells}}};\n'
                          f'const {"NumberColumn" if number else "TextColumn"} k{name} = '
                          f'{{{first}, {len(values)}, k{name}Cells}};\n')
        self.names.append(name)

    def keyed(self, name, keys, values, number):
        if any(not isinstance(k, str) for k in keys):
            raise SystemExit(f'{name}: keys are not texts')
        kind = 'const double' if number else 'const char* const'
        ks = ', '.join(c_string(k) for k in keys)
        vs = ', '.join(v if number else c_string(v) for v in values)
        self.parts.append(f'static const char* const k{name}Keys[] = {{{ks}}};\n'
                          f'static {kind} k{name}Values[] = {{{vs}}};\n'
                          f'const {"KeyedNumbers" if number else "KeyedTexts"} k{name} = '
                          f'{{{len(keys)}, k{name}Keys, k{name}Values}};\n')
        self.names.append(name)

    def texts(self, name, values):
        cells = ', '.join(c_string(v) for v in values)
        self.parts.append(f'static const char* const k{name}Cells[] = {{{cells}}};\n'
                          f'const TextColumn k{name} = {{0, {len(values)}, k{name}Cells}};\n')
        self.names.append(name)

    def text(self, name, value):
        self.parts.append(f'const char* const k{name} = {c_string(value)};\n')
        self.names.append(name)


def columns_of(lines, must_contain, number_columns=(), expect_rows=None, keyed=False, out=None,
               rename=None, sparse=False):
    start = find_table(lines, must_contain)
    head = header_cells(lines[start])
    rows = [r for r in table_rows(lines, start) if parse_key(r[0]) is not None]
    if expect_rows is not None and len(rows) != expect_rows:
        raise SystemExit(f'{must_contain}: {len(rows)} rows, expected {expect_rows}')
    keys = [parse_key(r[0]) for r in rows]
    for col, cell in enumerate(head):
        name = lookup_name(cell)
        if not name:
            continue
        if rename and name in rename:
            name = rename[name]
            if name is None:
                continue
        number = name in number_columns
        values = [parse_number(r[col]) if number else parse_text(r[col]) for r in rows]
        if keyed:
            out.keyed(name, keys, values, number)
        else:
            out.indexed(name, keys, values, number, sparse)


def prose_line(lines, starts_with):
    hits = [l for l in lines if l.startswith(starts_with)]
    if len(hits) != 1:
        raise SystemExit(f'prose {starts_with!r}: {len(hits)} matches')
    return hits[0]


def band_rgb(header_path):
    """The twelve (r, g, b) triples of src/marking/bandcolours.h, in palette order."""
    with open(header_path, encoding='utf-8') as f:
        text = f.read()
    triples = [tuple(int(v) for v in m) for m in re.findall(r'\{(\d+), (\d+), (\d+)\},\s*//', text)]
    if len(triples) != 12:
        raise SystemExit(f'{header_path}: {len(triples)} band colours')
    return triples


def picture_tables(lines, rgb):
    """What the generators of the table and keypad pictures show (data/rpics/code_tables.json)."""
    start = find_table(lines, ['| index | colour | `CCodeTables::ColourMultiplier`'])
    multipliers = {parse_key(r[0]): (r[1], float(parse_number(r[2])))
                   for r in table_rows(lines, start) if parse_key(r[0]) is not None}
    start = find_table(lines, ['| index | colour | `CCodeTables::BandColourName`'])
    names = {parse_key(r[0]): r for r in table_rows(lines, start) if parse_key(r[0]) is not None}
    bands = []
    for i in range(12):
        colour, multiplier = multipliers[i]
        row = names[i]
        bands.append({'index': i, 'colour': colour, 'rgb': list(rgb[i]), 'name': parse_text(row[2]),
                      'multiplier': multiplier, 'tolerance': parse_text(row[3]), 'tcr': parse_text(row[4])})
    start = find_table(lines, ['| cell | `CCodeTables::ToleranceLetter`'])
    tolerance_letters = [{'letter': parse_text(r[1]), 'text': parse_text(r[2])}
                         for r in table_rows(lines, start) if parse_key(r[0]) is not None]
    keypad = prose_line(lines, '`CCodeTables::KeypadSymbol(cell, lettersOff)`')
    letters = QUOTED.findall(re.search(r'cells 10 to 16 give (.*?) \(', keypad).group(1))
    start = find_table(lines, ['| key | `CCodeTables::DigitMultiplier`'])
    head = header_cells(lines[start])
    column = head.index('`CCodeTables::InHouseLetterMultiplier`')
    inhouse = [(parse_key(r[0]), float(parse_number(r[column]))) for r in table_rows(lines, start)
               if isinstance(parse_key(r[0]), str) and parse_number(r[column]) != '-1']
    return {
        '_comment': 'Code tables shown in the table and keypad pictures; generated by tools/codetables/gen.py '
                    'from data/codetables/code_tables.md and src/marking/bandcolours.h, do not edit by hand.',
        'bands': bands,
        'tolerance_letters': tolerance_letters,
        'resistor_code_symbols': [str(d) for d in range(10)] + letters,
        'inhouse_letters': [{'letter': k, 'multiplier': m} for k, m in sorted(inhouse, key=lambda e: e[1])],
    }


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'data/codetables/code_tables.md')
    dst = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'src/marking/codetables_data.cpp')
    json_dst = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, 'data/rpics/code_tables.json')
    rgb_header = os.path.join(root, 'src/marking/bandcolours.h')
    with open(src, encoding='utf-8') as f:
        lines = f.read().split('\n')
    out = Out()

    # Resistors, capacitors, inductors.
    columns_of(lines, ['| index | colour | `CCodeTables::ColourMultiplier`'],
               number_columns=('ColourMultiplier', 'CapPairMultiplier', 'InductorMultiplier'),
               expect_rows=12, out=out)
    columns_of(lines, ['| index | colour | `CCodeTables::BandColourName`'], expect_rows=12, out=out)
    columns_of(lines, ['| index | colour | `CCodeTables::CeramicTcClass`'], expect_rows=12, out=out)
    columns_of(lines, ['| index | colour | `CCodeTables::ComboFirstColour`'], expect_rows=10, out=out)
    columns_of(lines, ['| cell | `CCodeTables::ToleranceLetter`'], expect_rows=15, out=out)
    columns_of(lines, ['| key | `CCodeTables::DigitMultiplier`'], keyed=True, expect_rows=23,
               number_columns=('DigitMultiplier', 'ChipDigitMultiplier', 'InHouseLetterMultiplier',
                               'CodeLetterMultiplier'), out=out)

    start = find_table(lines, ['| combination | value |'])
    rows = table_rows(lines, start)
    if len(rows) != 18:
        raise SystemExit(f'combination table: {len(rows)} rows')
    # 22, 33, 47 and 68 nF stand in the table rounded to two places ("0.02" for 22 000 pF);
    # the program prints the true values, as the capacitor's colours state them.
    two_figures = {'0.02': '0.022', '0.03': '0.033', '0.04': '0.047', '0.06': '0.068'}
    values = [two_figures.get(parse_text(r[1]), parse_text(r[1])) for r in rows]
    out.keyed('CapColourCombo', [parse_key(r[0]) for r in rows], values, False)

    combo = prose_line(lines, '`CCodeTables::CapColourComboValue(combination)`')
    m = re.search(r'followed by the unit suffix "([^"]*)"', combo)
    out.text('CapComboUnit', m.group(1))
    m = re.search(r'matches no key yields "([^"]*)"', combo)
    out.text('CapComboInvalid', m.group(1))

    keypad = prose_line(lines, '`CCodeTables::KeypadSymbol(cell, lettersOff)`')
    m = re.search(r'cells 10 to 16 give (.*?) \(', keypad)
    letters = QUOTED.findall(m.group(1))
    if len(letters) != 7:
        raise SystemExit(f'keypad letters: {letters}')
    out.texts('KeypadLetters', letters)

    # Semiconductors.
    columns_of(lines, ['| cell | `CCodeTables::Tranz4TypeName`'], expect_rows=14, out=out)
    columns_of(lines, ['| cell | `CCodeTables::Tranz2TypeName`'], expect_rows=13, out=out,
               rename={'GroupLetter11': None})
    columns_of(lines, ['| cell | `CCodeTables::CodeTypeName`'], expect_rows=18, out=out)
    columns_of(lines, ['| cell | `CCodeTables::HorizontalTypeName`'], expect_rows=9, out=out)
    columns_of(lines, ['| cell | `CCodeTables::NonStdColourTypeName`'], expect_rows=27, out=out)
    columns_of(lines, ['| argument | `CCodeTables::Sod123TypeNames`'], expect_rows=6, out=out)
    columns_of(lines, ['| index | colour | `CCodeTables::DiodePrefix`'], expect_rows=7, out=out,
               sparse=True)

    g11 = prose_line(lines, '`CCodeTables::GroupLetter11` gives the eleven letters')
    m = re.search(r'eleven letters (.*?) for cells 0 to 10', g11)
    letters11 = QUOTED.findall(m.group(1))
    m = re.search(r'fifteen letters (.*?) for cells 0 to 14', g11)
    letters15 = QUOTED.findall(m.group(1))
    if len(letters11) != 11 or len(letters15) != 15:
        raise SystemExit('group letters')
    start = find_table(lines, ['| cell | `CCodeTables::Tranz2TypeName`'])
    column = [parse_text(r[2]) for r in table_rows(lines, start)]
    if column[:11] != letters11 or any(c != '-' for c in column[11:]):
        raise SystemExit('the two-mark table and the group-letter list disagree')
    out.texts('GroupLetter11', letters11)
    out.texts('GroupLetter15', letters15)

    dsv = prose_line(lines, '`CCodeTables::DsvColourName(index)`')
    pairs = re.findall(r'(\d+) "([^"]+)"', dsv)
    if [int(i) for i, _ in pairs] != list(range(9)):
        raise SystemExit(f'dsv names: {pairs}')
    out.texts('DsvColourName', [n for _, n in pairs])

    with open(dst, 'w', encoding='utf-8') as f:
        f.write('// Generated by tools/codetables/gen.py from data/codetables/code_tables.md: do not edit.\n'
                '// Regenerate: python3 tools/codetables/gen.py\n'
                '#include "marking/codetables_data.h"\n\n'
                'namespace ralvik::codedata {\n\n')
        f.write('\n'.join(out.parts))
        f.write('\n}  // namespace ralvik::codedata\n')
    with open(json_dst, 'w', encoding='utf-8') as f:
        f.write(json.dumps(picture_tables(lines, band_rgb(rgb_header)), indent=1, ensure_ascii=False))


if __name__ == '__main__':
    main()

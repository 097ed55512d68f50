#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue complete: the program's (translations/*.ts) and the desktop entry's,
metadata's and manual page's (po/*.po), in the same languages; no message missing or
unfinished, each with the plural forms its language has and the placeholders of its source;
and the built desktop entry, metadata and manual pages carry every language.

    catalogues.py SOURCE_DIR BUILD_DIR
"""
import collections
import gzip
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

# Plural forms of each language, as Qt and gettext count them.
PLURALS = {'en': 2, 'de': 2, 'fr': 2, 'es': 2, 'it': 2, 'pt_BR': 2, 'pl': 3, 'ru': 3, 'ja': 1, 'zh_CN': 1}


def placeholders(text):
    """Qt's %1..%99, %L1 and %n, %Ln, as a multiset."""
    return collections.Counter(re.findall(r'%L?(?:\d{1,2}|n)', text))


def po_marks(text):
    """What a po translation must keep: the build's @NAME@ and po4a's E<...> (a link)."""
    return collections.Counter(re.findall(r'@[A-Z_]+@|E<[^>]*>', text))


def check_ts(path, language):
    """The faults of one Qt catalogue, each as a line."""
    faults = []
    english = language == 'en'  # English's catalogue holds the plural forms alone
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            where = f'{os.path.basename(path)}: {name}: "{source[:60]}"'
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            if kind:
                faults.append(f'{where}: {kind}')
                continue
            if message.get('numerus') == 'yes':
                forms = [f.text or '' for f in translation.iter('numerusform')]
                if len(forms) != PLURALS[language]:
                    faults.append(f'{where}: {len(forms)} plural forms, {language} has {PLURALS[language]}')
            else:
                if english:
                    faults.append(f'{where}: English holds plural forms only')
                forms = [translation.text or '']
            for form in forms:
                if not form.strip():
                    faults.append(f'{where}: empty')
                elif placeholders(form) != placeholders(source):
                    faults.append(f'{where}: placeholders {dict(placeholders(form))}, '
                                  f'the source has {dict(placeholders(source))}')
    return faults


def po_entries(path):
    """(msgid, msgstr, fuzzy) of a po file, its header left out."""
    text = subprocess.run(['msgcat', '--no-wrap', path], capture_output=True, text=True, check=True).stdout
    entries = []
    for block in text.split('\n\n'):
        lines = block.strip().split('\n')
        ids = [l for l in lines if l.startswith('msgid "')]
        strs = [l for l in lines if l.startswith('msgstr "')]
        if not ids or ids[0] == 'msgid ""':
            continue
        fuzzy = any(l.startswith('#,') and 'fuzzy' in l for l in lines)
        entries.append((ids[0][7:-1], strs[0][8:-1] if strs else '', fuzzy))
    return entries


def check_po(path, template):
    faults = []
    wanted = {msgid for msgid, _, _ in po_entries(template)}
    got = set()
    for msgid, msgstr, fuzzy in po_entries(path):
        got.add(msgid)
        where = f'{os.path.basename(path)}: "{msgid[:60]}"'
        if fuzzy:
            faults.append(f'{where}: fuzzy')
        elif not msgstr:
            faults.append(f'{where}: untranslated')
        elif po_marks(msgstr) != po_marks(msgid):
            faults.append(f'{where}: keeps {dict(po_marks(msgstr))}, the source has {dict(po_marks(msgid))}')
    faults += [f'{os.path.basename(path)}: "{m[:60]}" missing' for m in sorted(wanted - got)]
    return faults


def check_built(build, languages):
    faults = []
    desktop = open(os.path.join(build, 'data/org.tavix.Tavix.desktop'), encoding='utf-8').read()
    metainfo = ET.parse(os.path.join(build, 'data/org.tavix.Tavix.metainfo.xml')).getroot()
    lang = '{http://www.w3.org/XML/1998/namespace}lang'
    paragraphs = len([p for p in metainfo.find('description') if p.get(lang) is None])
    for language in languages:
        for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
            if not re.search(rf'^{key}\[{language}\]=.+$', desktop, re.M):
                faults.append(f'desktop entry: no {key}[{language}]')
        if not [s for s in metainfo.iter('summary') if s.get(lang) == language]:
            faults.append(f'metadata: no summary in {language}')
        translated = len([p for p in metainfo.find('description') if p.get(lang) == language])
        if translated != paragraphs:
            faults.append(f'metadata: {translated} of {paragraphs} paragraphs in {language}')
        page = os.path.join(build, f'data/man/{language}/tavix.6.gz')
        if not os.path.exists(page):
            faults.append(f'no manual page in {language}')
        elif any('@OPTIONS@' in line and not line.startswith('.\\"')
                 for line in gzip.open(page, 'rt', encoding='utf-8')):
            faults.append(f'manual page in {language}: the options were not filled in')
    if shutil.which('desktop-file-validate'):
        run = subprocess.run(['desktop-file-validate', os.path.join(build, 'data/org.tavix.Tavix.desktop')],
                             capture_output=True, text=True)
        if run.returncode or run.stdout.strip():
            faults.append('desktop-file-validate: ' + run.stdout + run.stderr)
    if shutil.which('appstreamcli'):
        run = subprocess.run(['appstreamcli', 'validate', '--no-net', os.path.join(build, 'data/org.tavix.Tavix.metainfo.xml')],
                             capture_output=True, text=True)
        if run.returncode:
            faults.append('appstreamcli validate: ' + run.stdout + run.stderr)
    return faults


def self_check(tmp):
    """The checks find what they are for, on a catalogue with one fault of each kind."""
    path = os.path.join(tmp, 'tavix_pl.ts')
    with open(path, 'w', encoding='utf-8') as out:
        out.write('''<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="pl"><context><name>C</name>
<message><source>fine %1</source><translation>dobrze %1</translation></message>
<message><source>left</source><translation type="unfinished"></translation></message>
<message><source>lost %1 and %2</source><translation>zgubione %1</translation></message>
<message><source>count %L1</source><translation>liczba %1</translation></message>
<message numerus="yes"><source>%n keys</source><translation><numerusform>%n klawisz</numerusform><numerusform>%n klawisze</numerusform></translation></message>
</context></TS>''')
    faults = check_ts(path, 'pl')
    expected = ['"left": unfinished', '"lost %1 and %2": placeholders', '"count %L1": placeholders', '"%n keys": 2 plural forms']
    missed = [e for e in expected if not any(e in f for f in faults)]
    assert not missed and len(faults) == len(expected), f'the check itself is broken: {faults}'


def main():
    source, build = sys.argv[1], sys.argv[2]
    self_check(build)
    ts_dir, po_dir = os.path.join(source, 'translations'), os.path.join(source, 'po')
    ts_languages = {f[6:-3] for f in os.listdir(ts_dir) if f.startswith('tavix_') and f.endswith('.ts')}
    po_languages = {f[:-3] for f in os.listdir(po_dir) if f.endswith('.po')}
    faults = []
    if ts_languages - {'en'} != po_languages:
        faults.append(f'the program speaks {sorted(ts_languages - {"en"})}, its files {sorted(po_languages)}')
    for language in sorted(ts_languages):
        if language not in PLURALS:
            faults.append(f'{language}: its number of plural forms is not in this check\'s table')
            continue
        faults += check_ts(os.path.join(ts_dir, f'tavix_{language}.ts'), language)
    for language in sorted(po_languages):
        faults += check_po(os.path.join(po_dir, f'{language}.po'), os.path.join(po_dir, 'tavix.pot'))
    faults += check_built(build, sorted(po_languages))
    for fault in faults:
        print('FAIL:', fault)
    print(f'{len(ts_languages)} program catalogues, {len(po_languages)} po files: {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())

# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether debian/control's Build-Depends cover what a build used from the system.

    python3 builddeps.py TREE BUILD-FOLDER

What the build used: the headers in ninja's dependency log, the CMake files its configure read,
and the files its commands name (programs, libraries, protocol files). Each must belong to a
package that Build-Depends (with build-essential) bring in, directly or through their
dependencies, as installed here; a build in a clean chroot would otherwise fail. Prints each
package missing, with a file of it, and exits 1 if there is one.
"""
import os
import re
import subprocess
import sys

tree, builddir = sys.argv[1:]


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


used = set()
for line in run('ninja', '-C', builddir, '-t', 'deps').splitlines():
    if line.startswith('    /usr/'):
        used.add(line.strip())
with open(os.path.join(builddir, 'build.ninja')) as f:
    used.update(re.findall(r'(/usr/[^\s"$;:]+\.cmake)\b', f.read()))
commands = run('ninja', '-C', builddir, '-t', 'commands')
used.update(p for p in set(re.findall(r'/usr/[^\s"\';:=]+', commands)) if os.path.isfile(p))

# dpkg -S answers "pkg1, pkg2: path" for each file it knows; files no package owns (the
# alternatives' links such as /usr/bin/c++) are left out.
owners = {}
found = subprocess.run(['dpkg', '-S', *sorted(used)], capture_output=True, text=True).stdout
for line in found.splitlines():
    if line.startswith('diversion ') or ': ' not in line:
        continue
    packages, path = line.split(': ', 1)
    owners[path] = {p.strip().split(':')[0] for p in packages.split(',')}


def choices(field):
    """The relations of a dependency field, each as the names of its alternatives."""
    for relation in field.split(','):
        names = [re.sub(r'[\s(\[<].*', '', a.strip()).split(':')[0] for a in relation.split('|')]
        names = [n for n in names if n]
        if names:
            yield names


depends, providers = {}, {}
for line in run('dpkg-query', '-W',
                '-f=${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n').splitlines():
    status, package, provides, needs = line.split('\t')
    if status.startswith('ii'):
        depends[package] = needs
        for (name, *_) in choices(provides):
            providers.setdefault(name, set()).add(package)


def installed(name):
    return ({name} if name in depends else set()) | providers.get(name, set())


with open(os.path.join(tree, 'debian/control')) as f:
    control = f.read()
build_depends = re.search(r'^Build-Depends:(.*?)(?=^\S)', control, re.S | re.M).group(1)
todo = [p for names in choices(build_depends) for n in names for p in installed(n)]
todo += installed('build-essential')
closure = set()
while todo:
    package = todo.pop()
    if package not in closure:
        closure.add(package)
        todo.extend(p for names in choices(depends.get(package, '')) for n in names for p in installed(n))

missing = {}
for path, packages in sorted(owners.items()):
    if not packages & closure:
        missing.setdefault(' | '.join(sorted(packages)), []).append(path)
for packages, paths in sorted(missing.items()):
    more = f' and {len(paths) - 1} more' if len(paths) > 1 else ''
    print(f'{packages} ({paths[0]}{more})')
sys.exit(1 if missing else 0)

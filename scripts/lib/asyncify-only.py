#!/usr/bin/env python3
"""The functions of the page's program that can be on the stack while the game waits
on the browser, as patterns for emscripten's ASYNCIFY_ONLY.

Asyncify rewrites every function that may be on the stack when the program sleeps
(emscripten_sleep, or our imports that wait on the browser), so that it can be left
and entered again. On its own it must assume that any indirect call can reach a sleep,
and this program makes many (virtual calls, std::function, and the calls that C++
exceptions route through invoke_*): it rewrites nearly every function, and the page
carries the cost. This reads the program as linked (wasm-dis's text of a link of the
same objects, function names kept) and follows the calls more closely:

- a direct call reaches its callee;
- an invoke_* whose function is a constant reaches that table entry alone;
- any other indirect call reaches only the table's functions of its exact type (a
  call_indirect of another type traps);
- operator new's indirect call is the new handler, and std::terminate's the terminate
  handler, which the game never sets.

A function may sleep when it calls a sleeping import or may reach a function that
may sleep. The names are printed as patterns: the characters emscripten or binaryen
treat specially (commas, brackets, dots) become '*', and a long name is cut to a
prefix, each only making a pattern match more functions, so more are rewritten, never
fewer. Functions binaryen makes of others while optimizing are all taken.

Usage: asyncify-only.py PROGRAM.wat LIST
"""
import re
import sys

# Imports that sleep: emscripten's own and the page's (ASYNCIFY_IMPORTS).
SLEEPING_IMPORTS = {'emscripten_sleep', 'fd_sync', '__wasi_fd_sync', 'kv_drive_open',
                    'kv_page_watched'}
# Functions whose only indirect calls are to the C++ runtime's handlers (of a failed
# allocation, of std::terminate), which the game never sets: as wasm-dis spells them.
CALLS_ONLY_HANDLERS = ['$operator\\20new\\28', '$std::__terminate\\28']
# What binaryen's optimizer names the functions it makes by merging or splitting others.
MADE_BY_OPTIMIZER = ['byn$mgfn-shared$*']
# Longer names are cut to this many characters (binaryen's matching fails on some very
# long patterns).
LONGEST_PATTERN = 80


def signature(text):
    """(params, results) of a function or type header's text."""
    params = ' '.join(re.findall(r'\(param (?:\$\S+ )?([^()]*)\)', text)).split()
    results = ' '.join(re.findall(r'\(result ([^()]*)\)', text)).split()
    return ' '.join(params), ' '.join(results)


class Program:
    def __init__(self, lines):
        self.types = {}
        self.imports = {}  # name -> (field, signature)
        self.table = []  # entry i is table index base + i
        self.table_base = 0
        self.sig = {}  # function -> signature
        self.calls = {}  # function -> direct callees (imports included)
        self.indirect = {}  # function -> signatures it calls indirectly
        self.constant_invokes = {}  # function -> table indices its invoke_* call
        self.read(lines)

    def read(self, lines):
        current = None
        invoke_pending = None
        for line in lines:
            if line.startswith(' (type $'):
                m = re.match(r' \(type (\$\S+) \(func(.*)\)\)$', line)
                if m:
                    self.types[m.group(1)] = signature(m.group(2))
            elif line.startswith(' (import '):
                m = re.match(r' \(import "[^"]*" "([^"]*)" \(func (\$\S+)(.*)\)\)$', line)
                if m:
                    self.imports[m.group(2)] = (m.group(1), signature(m.group(3)))
            elif line.startswith(' (elem '):
                m = re.match(r' \(elem \(i32\.const (\d+)\)(.*)\)$', line)
                self.table_base = int(m.group(1))
                self.table = re.findall(r' (\$[^\s)]+)', m.group(2))
            elif line.startswith(' (func '):
                m = re.match(r' \(func (\$\S+)(.*)$', line)
                current = m.group(1)
                typed = re.match(r'\s*\(type (\$\S+)\)', m.group(2))
                self.sig[current] = self.types[typed.group(1)] if typed else signature(m.group(2))
                self.calls[current] = set()
                self.indirect[current] = set()
                self.constant_invokes[current] = []
                invoke_pending = None
            elif line.startswith(' ('):
                current = None
            elif current:
                if invoke_pending:
                    m = re.match(r'\s*\(i32\.const (\d+)\)', line)
                    if m:
                        self.constant_invokes[current].append(int(m.group(1)))
                    else:
                        self.indirect[current].add(self.invoked_signature(invoke_pending))
                    invoke_pending = None
                for callee in re.findall(r'\((?:return_)?call (\$[^\s()]+)', line):
                    field = self.imports.get(callee, ('', None))[0]
                    if field.startswith('invoke_') and line.rstrip().endswith(callee):
                        invoke_pending = callee  # its first operand follows
                    elif field.startswith('invoke_'):
                        self.indirect[current].add(self.invoked_signature(callee))
                    elif field == '__call_sighandler':
                        self.indirect[current].add(('i32', ''))
                    else:
                        self.calls[current].add(callee)
                for t in re.findall(r'\(call_indirect (?:\$\S+ )?\(type (\$\S+)\)', line):
                    self.indirect[current].add(self.types[t])
        for f, indices in self.constant_invokes.items():
            for i in indices:
                self.calls[f].add(self.table[i - self.table_base])
        for f in self.sig:
            if any(f.startswith(h) for h in CALLS_ONLY_HANDLERS):
                self.indirect[f].clear()

    def invoked_signature(self, invoke):
        params, results = self.imports[invoke][1]
        return ' '.join(params.split()[1:]), results

    def signature_of(self, name):
        return self.sig[name] if name in self.sig else self.imports[name][1]

    def sleepers(self):
        sleeping = {n for n, (field, _) in self.imports.items() if field in SLEEPING_IMPORTS}
        sleeping_sigs = set()
        changed = True
        while changed:
            changed = False
            for entry in self.table:
                if entry in sleeping and self.signature_of(entry) not in sleeping_sigs:
                    sleeping_sigs.add(self.signature_of(entry))
                    changed = True
            for f in self.sig:
                if f not in sleeping and (self.calls[f] & sleeping or
                                          self.indirect[f] & sleeping_sigs):
                    sleeping.add(f)
                    changed = True
        return sorted(f for f in sleeping if f in self.sig)


def readable(name):
    """The name as the names section spells it: wasm-dis escapes bytes as \\hh."""
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name[1:])


def pattern(name):
    p = re.sub(r'[* ]*\*[* ]*', '*', re.sub(r'[,()<>\[\]{}.#?&$]', '*', name))
    return p[:LONGEST_PATTERN].rstrip('*') + '*' if len(p) > LONGEST_PATTERN else p


def main():
    with open(sys.argv[1], encoding='utf-8') as f:
        program = Program(f.read().split('\n'))
    patterns = {pattern(readable(f)) for f in program.sleepers()} | set(MADE_BY_OPTIMIZER)
    with open(sys.argv[2], 'w', encoding='utf-8') as f:
        f.write(''.join(p + '\n' for p in sorted(patterns)))


if __name__ == '__main__':
    main()

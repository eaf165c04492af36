#!/usr/bin/env python3
"""Keeps every test file's own names in a namespace named after the file.

Test files compile a few at a time in unity files (cmake/PkUnity.cmake), so
two files' helpers (a `Rig`, a `Fixture`, a `kFrame`) or their using-directives
would meet in one translation unit. Each test file therefore writes its code,
everything after its includes, inside a namespace named after it:
`Arsenal_test.cpp` opens `namespace Game::Weapons::Arsenal_test {` where it
used to open `namespace Game::Weapons {`, and code written at the top level
sits in `namespace Arsenal_test {`.

    tools/test_file_namespaces.py --check [FILES or FOLDERS...]   lists the files that break the rule
    tools/test_file_namespaces.py --fix [FILES or FOLDERS...]     rewrites them to follow it
    tools/test_file_namespaces.py --self-test                     the check and the fix on small cases

Without files it looks at kit, engine, backends, game, app and bench from the
repository root. The check is the CTest `build.test_files_named_apart`.
"""
import os
import re
import sys

ROOTS = ("kit", "engine", "backends", "game", "app", "bench")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Namespaces whose members a test file may add to as they are (a printer for a
# library's type is looked up in that library's namespace).
KEPT = {"std", "testing"}


def scan(text):
    """Yields (kind, start, end) for the top-level parts of a C++ file.

    kind is "pp" (a preprocessor line), "namespace" (a named namespace block,
    end just past its closing brace) or "code" (anything else up to the next
    top-level boundary). Comments, strings, character and raw string literals
    are skipped when counting braces.
    """
    n = len(text)
    i = 0
    depth = 0
    parts = []
    code_start = None
    line_start = True

    def skip_literal(j):
        # text[j] is a quote; returns the index past the literal.
        quote = text[j]
        j += 1
        while j < n and text[j] != quote:
            if text[j] == "\\":
                j += 1
            j += 1
        return j + 1

    def skip_raw(j):
        # text[j:] starts with R"delim( ... )delim".
        open_paren = text.index("(", j)
        delim = text[j + 2:open_paren]
        close = text.index(")" + delim + '"', open_paren)
        return close + len(delim) + 2

    def flush(end):
        nonlocal code_start
        if code_start is not None:
            parts.append(("code", code_start, end))
            code_start = None

    while i < n:
        c = text[i]
        if line_start and depth == 0:
            j = i
            while j < n and text[j] in " \t":
                j += 1
            if j < n and text[j] == "#":
                flush(i)
                # A directive runs to the end of the line, continued by a backslash.
                k = j
                while True:
                    e = text.find("\n", k)
                    if e == -1:
                        e = n
                        break
                    if text[e - 1] == "\\":
                        k = e + 1
                        continue
                    break
                parts.append(("pp", i, min(e + 1, n)))
                i = min(e + 1, n)
                line_start = True
                continue
        line_start = False
        if c == "\n":
            line_start = True
            i += 1
            continue
        if text.startswith("//", i):
            e = text.find("\n", i)
            i = n if e == -1 else e
            continue
        if text.startswith("/*", i):
            e = text.find("*/", i + 2)
            i = n if e == -1 else e + 2
            continue
        if c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")
                                                   or text[i - 1] in "uU8L"):
            if code_start is None and depth == 0:
                code_start = i
            i = skip_raw(i)
            continue
        if c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            if code_start is None and depth == 0:
                code_start = i
            i = skip_literal(i)
            continue
        if depth == 0 and text.startswith("namespace", i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.compile(r"namespace\s*([A-Za-z_][A-Za-z0-9_:]*)?\s*\{").match(text, i)
            if m and m.group(1):
                flush(i)
                # Find the block's closing brace.
                j = m.end()
                d = 1
                while d > 0:
                    cj = text[j]
                    if text.startswith("//", j):
                        j = text.find("\n", j)
                        continue
                    if text.startswith("/*", j):
                        j = text.find("*/", j + 2) + 2
                        continue
                    if cj == 'R' and text.startswith('R"', j) and not (text[j - 1].isalnum() or text[j - 1] == "_"):
                        j = skip_raw(j)
                        continue
                    if cj in "\"'":
                        if cj == "'" and text[j - 1].isalnum() and text[j + 1].isalnum():
                            j += 1
                            continue
                        j = skip_literal(j)
                        continue
                    if cj == "{":
                        d += 1
                    elif cj == "}":
                        d -= 1
                    j += 1
                parts.append(("namespace", i, j))
                i = j
                continue
        if not c.isspace() and depth == 0 and code_start is None:
            code_start = i
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        i += 1
    flush(n)
    return parts


def tag_of(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    if not IDENT.fullmatch(stem):
        return None
    return stem


def namespace_name(text, start):
    m = re.compile(r"namespace\s*([A-Za-z_][A-Za-z0-9_:]*)\s*\{").match(text, start)
    return m.group(1), m


def specialisation(chunk):
    """An explicit specialisation of another namespace's template, which must be
    written outside the file's namespace (`template <> struct kit::TweenLerp<...>`)."""
    stripped = re.sub(r"//[^\n]*|/\*.*?\*/", "", chunk, flags=re.S).strip()
    return re.match(r"template\s*<\s*>", stripped) is not None


def is_blank(chunk):
    """True when a stretch holds only comments and white space."""
    stripped = re.sub(r"//[^\n]*|/\*.*?\*/", "", chunk, flags=re.S)
    return stripped.strip() == ""


def body_start(parts):
    # The file's own code starts after its last top-level #include.
    start = 0
    for index, (kind, s, e) in enumerate(parts):
        if kind == "pp" and re.match(r"\s*#\s*include", TEXT[0][s:e]):
            start = index + 1
    return start


TEXT = [""]
OPENED = {}  # namespace name -> the files that open it


def index_namespaces():
    """Every namespace any file of the tree opens, with the files that open it."""
    pattern = re.compile(r"^[ \t]*namespace[ \t]+([A-Za-z_][A-Za-z0-9_:]*)[ \t]*\{", re.M)
    for top in ROOTS:
        for root, _, names in os.walk(top):
            for name in names:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.normpath(os.path.join(root, name))
                with open(path, encoding="utf-8", errors="replace") as f:
                    for m in pattern.finditer(f.read()):
                        OPENED.setdefault(m.group(1), set()).add(path)


def own(name, path):
    """A namespace only this file opens, and that holds no other file's namespace."""
    path = os.path.normpath(path)
    if OPENED.get(name, {path}) != {path}:
        return False
    prefix = name + "::"
    return not any(other.startswith(prefix) and files != {path} for other, files in OPENED.items())


# What makes a block more than types: names only its file should see.
FILE_LOCAL = re.compile(r"namespace\s*\{|^\s*(TEST|TYPED_TEST|INSTANTIATE_|using\s+namespace)\b|"
                        r"^(static|const)\s|^constexpr\s[^(]*=", re.M)


def vocabulary(block):
    """A block of types and functions with linkage only (a test's records for
    the type registry, whose full names they keep): the same name in two test
    files of one executable would already be two definitions of one thing, so
    such a block cannot clash in a unity file where it did not before."""
    inner = block[block.index("{") + 1:]
    return FILE_LOCAL.search(inner) is None


def apart(name, tag, path, block):
    # Named after the file, the file's own, or types only: no neighbour's.
    return (name.split("::")[-1] == tag or name in KEPT or own(name, path) or vocabulary(block))


def problems(path, text):
    tag = tag_of(path)
    if tag is None:
        return [f"{path}: the file's name is no C++ name, so no namespace can be named after it"]
    TEXT[0] = text
    parts = scan(text)
    found = []
    for kind, s, e in parts[body_start(parts):]:
        line = text.count("\n", 0, s) + 1
        if kind == "namespace":
            name, _ = namespace_name(text, s)
            if not apart(name, tag, path, text[s:e]):
                found.append(f"{path}:{line}: namespace {name} should be {name}::{tag} "
                             f"(a test file's code sits in a namespace named after the file)")
        elif kind == "code" and not is_blank(text[s:e]) and not specialisation(text[s:e]):
            found.append(f"{path}:{line}: code outside a namespace named after the file "
                         f"(put it in namespace {tag} or <namespace>::{tag})")
    return found


def is_include(text, part):
    kind, s, e = part
    return kind == "pp" and re.match(r"\s*#\s*include", text[s:e]) is not None


def fix(path, text):
    tag = tag_of(path)
    if tag is None:
        return text
    TEXT[0] = text
    parts = scan(text)
    segments = parts[body_start(parts):]
    if not segments:
        return text
    out = [text[:segments[0][1]]]
    pos = segments[0][1]
    renamed_names = set()
    i = 0
    while i < len(segments):
        kind, s, e = segments[i]
        if kind == "namespace":
            name, m = namespace_name(text, s)
            out.append(text[pos:s])
            if apart(name, tag, path, text[s:e]):
                out.append(text[s:e])
                pos = e
            else:
                renamed = f"{name}::{tag}"
                renamed_names.add(name)
                out.append(m.group(0).replace(name, renamed, 1))
                out.append(text[m.end():e])
                pos = e
                # The closing brace's comment names the namespace it closes.
                c = re.compile(r"[ \t]*//[ \t]*namespace[ \t]+" + re.escape(name) + r"\b").match(text, e)
                if c:
                    out.append(c.group(0).replace(name, renamed))
                    pos = c.end()
            i += 1
            continue
        if is_include(text, segments[i]):
            out.append(text[pos:e])
            pos = e
            i += 1
            continue
        j = i
        while j < len(segments) and segments[j][0] != "namespace" and not is_include(text, segments[j]):
            j += 1
        run = segments[i:j]
        code = [p for p in run if p[0] == "code" and not is_blank(text[p[1]:p[2]])
                and not specialisation(text[p[1]:p[2]])]
        if code:
            first, last = code[0][1], code[-1][2]
            out.append(text[pos:first])
            out.append(f"namespace {tag} {{\n\n")
            out.append(text[first:last].rstrip())
            out.append(f"\n\n}} // namespace {tag}\n")
            pos = last
            while pos < len(text) and text[pos] in " \t":
                pos += 1
            if pos < len(text) and text[pos] == "\n":
                pos += 1
        i = j
    out.append(text[pos:])
    result = "".join(out)
    # Tests that read a type's full name in a message (a container's missing
    # binding, an undeclared signal) name the namespace it now sits in, in the
    # C++ form and in the dotted one the type registry uses.
    for name in renamed_names:
        for sep in ("::", "."):
            written = name.replace("::", sep)
            result = result.replace(f"{written}{sep}(anonymous", f"{written}{sep}{tag}{sep}(anonymous")
    return result


def files_of(args):
    if not args:
        args = list(ROOTS)
    for a in args:
        if os.path.isdir(a):
            for root, _, names in os.walk(a):
                for name in sorted(names):
                    if name.endswith("_test.cpp"):
                        yield os.path.join(root, name)
        elif a.endswith("_test.cpp"):
            yield a


def self_test():
    """The check on small trees that break the rule, and the fix that mends them."""
    import tempfile
    cases = {
        # name: (text, problems before the fix)
        "Plain_test.cpp": ('#include "x.h"\n\nnamespace Game::Units {\nnamespace {\nstruct Rig {};\n} // namespace\n'
                           'TEST(Plain, A) { Rig r; }\n} // namespace Game::Units\n', 1),
        "Top_test.cpp": ('#include "x.h"\n\nnamespace {\nconstexpr float kFrame = 1;\n}\nTEST(Top, A) {}\n', 1),
        "Named_test.cpp": ('#include "x.h"\nnamespace Game::Named_test {\nnamespace {\nstruct Rig {};\n}\n}\n', 0),
        "Strings_test.cpp": ('#include "x.h"\nnamespace kit {\nnamespace {\nconst char* kBrace = "}{";\n'
                             'const char* kRaw = R"({"a":})";\n}\n'
                             'TEST(S, A) { Expect("kit::(anonymous namespace)::Rig"); }\n} // namespace kit\n', 1),
        "Records_test.cpp": ('#include "x.h"\nnamespace Game::Shared {\nstruct Record { int a = 0; };\n}\n', 0),
        "Special_test.cpp": ('#include "x.h"\nnamespace kit::Special_test {\nstruct V {};\n}\n'
                             'template <>\nstruct kit::Lerp<kit::Special_test::V> {};\n', 0),
    }
    failures = []
    with tempfile.TemporaryDirectory() as work:
        here = os.getcwd()
        os.chdir(work)
        try:
            os.makedirs("game")
            for name, (text, _) in cases.items():
                with open(os.path.join("game", name), "w") as f:
                    f.write(text)
            # Two files open Game::Shared: neither owns it, but records alone cannot clash.
            with open(os.path.join("game", "Other.h"), "w") as f:
                f.write("namespace Game::Shared {\nstruct Other {};\n}\nnamespace Game::Units {\nstruct Unit;\n}\n")
            index_namespaces()
            for name, (text, expected) in cases.items():
                path = os.path.join("game", name)
                found = problems(path, text)
                if len(found) != expected:
                    failures.append(f"{name}: {len(found)} problem(s) found, {expected} expected: {found}")
                fixed = fix(path, text)
                if problems(path, fixed):
                    failures.append(f"{name}: still breaks the rule after the fix:\n{fixed}")
                if fix(path, fixed) != fixed:
                    failures.append(f"{name}: a second fix changed it again")
            fixed = fix("game/Strings_test.cpp", cases["Strings_test.cpp"][0])
            if "kit::Strings_test::(anonymous namespace)::Rig" not in fixed or '"}{"' not in fixed:
                failures.append(f"Strings_test.cpp: the fix lost a string or missed the type's name:\n{fixed}")
            if "namespace kit::Strings_test {" not in fixed or "} // namespace kit::Strings_test" not in fixed:
                failures.append(f"Strings_test.cpp: the block was not renamed:\n{fixed}")
            fixed = fix("game/Top_test.cpp", cases["Top_test.cpp"][0])
            if not fixed.startswith('#include "x.h"\n\nnamespace Top_test {'):
                failures.append(f"Top_test.cpp: the top-level code was not wrapped after the includes:\n{fixed}")
        finally:
            os.chdir(here)
    for f in failures:
        print(f)
    print("self-test: " + ("failed" if failures else f"{len(cases)} cases pass"))
    return 1 if failures else 0


def main():
    args = sys.argv[1:]
    if args == ["--self-test"]:
        return self_test()
    mode = "--check"
    if args and args[0] in ("--check", "--fix"):
        mode = args.pop(0)
    bad = 0
    index_namespaces()
    for path in sorted(set(files_of(args))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if mode == "--fix":
            new = fix(path, text)
            if new != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
                print(f"named apart: {path}")
            continue
        for p in problems(path, text):
            print(p)
            bad += 1
    if bad:
        print(f"{bad} problem(s): every test file keeps its code in a namespace named after the file "
              f"(ARCHITECTURE.md, \"Adding a module or a test\"); tools/test_file_namespaces.py --fix writes it so")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs every example of the host's manual, in order, and checks that it prints what the manual shows.

    ManualExamples.py --manual README.md --examples EXAMPLES --host-dir DIR --work WORK
                      [--xvfb WITH_XVFB] [--gui-env NAME=VALUE ...]

The examples run as the manual says: WORK/root is emptied and made the current folder, with a link
`examples` to EXAMPLES; the program's folder (DIR) is first on the PATH and PLENARO_CONFIG_DIR names an
empty folder, so the settings are a new user's. Rules:
- A ```console block holds commands, each a `$ ` line, and below each what it prints. A block headed
  ```text NAME is written as the file NAME when it is reached (a session script the examples run);
  other blocks are text.
- Each command runs in `sh` (pipes work), `$?` holding the status of the command before it. It must
  end with 0 unless the next command of its block is `echo $?`, which shows its status.
  `xvfb-run [OPTIONS]` runs its command on a virtual X server of its own (WITH_XVFB), with the
  --gui-env settings.
- Every line the program writes to stdout must be shown, in order; a line it writes to stderr
  (progress, messages) is compared only where the manual shows it, in stderr's order, anywhere among
  the stdout lines (the streams' interleaving is not kept through pipes).
- A line `…` alone stands for any number of lines; `…` in a line for any text (a long line cut, the
  PDF's whole path `…/rigging.pdf`). Trailing blanks are ignored.
- A number with a decimal point matches a printed number within half a unit of its last decimal
  (`96.6` takes 96.55 to 96.65, `-5.679111568` the printed -5.6791115679999775); every other text,
  whole numbers included, matches exactly.
Each mismatch names the example, the manual's line and the printed line; the examples after it still
run, and the test fails at the end.
"""

import argparse
import functools
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
from decimal import Decimal
from pathlib import Path

ELLIPSIS = "\u2026"
# A decimal number of the manual: not part of a word, a version or a file name.
MANUAL_NUMBER = re.compile(r"(?<![\w.])-?\d+\.\d+(?:[eE][-+]?\d+)?(?![\w.])")
PRINTED_NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?")
COMMAND_TIMEOUT = 600


class Example:
    """One command of the manual with the lines shown below it."""

    def __init__(self, line, command):
        self.line = line
        self.command = command
        self.expected = []  # (manual line number, text)
        self.shows_status = False


def read_manual(path):
    """The manual's examples and files, in the order they come: ("run", Example) or ("file", name, text)."""
    steps = []
    block = None  # None outside a fence, else ("console", examples) or ("file", name, lines) or ("text",)
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        text = raw.rstrip()
        if block is None:
            fence = re.fullmatch(r"```(\S*)\s*(.*)", text)
            if not fence:
                continue
            kind, rest = fence.groups()
            if kind == "console":
                block = ("console", [])
            elif kind == "text" and rest:
                block = ("file", rest, [])
            else:
                block = ("text",)
            continue
        if text == "```":
            if block[0] == "console":
                examples = block[1]
                for current, following in zip(examples, examples[1:]):
                    current.shows_status = following.command == "echo $?"
                steps += [("run", example) for example in examples]
            elif block[0] == "file":
                steps.append(("file", block[1], "".join(line + "\n" for line in block[2])))
            block = None
        elif block[0] == "console":
            if text.startswith("$ "):
                block[1].append(Example(number, text[2:]))
            elif not block[1]:
                sys.exit(f"{path}:{number}: a console block must start with a `$ ` command line")
            else:
                block[1][-1].expected.append((number, text))
        elif block[0] == "file":
            block[2].append(raw)
    if block is not None:
        sys.exit(f"{path}: a code block is not closed")
    return steps


def pattern_of(text):
    """The manual's line as tokens: ("any",), ("text", LITERAL) and ("number", Decimal, TEXT)."""
    tokens = []
    for i, piece in enumerate(text.split(ELLIPSIS)):
        if i:
            tokens.append(("any",))
        start = 0
        for found in MANUAL_NUMBER.finditer(piece):
            if found.start() > start:
                tokens.append(("text", piece[start:found.start()]))
            tokens.append(("number", Decimal(found.group()), found.group()))
            start = found.end()
        if start < len(piece):
            tokens.append(("text", piece[start:]))
    return tokens


def number_matches(expected, printed):
    """Whether the printed number rounds to the manual's at the manual's decimals."""
    half_unit = Decimal(5).scaleb(expected.as_tuple().exponent - 1)
    return abs(Decimal(printed) - expected) <= half_unit


def line_matches(tokens, line):
    """Whether the line is what the tokens show, and where in it the furthest token that matched ends."""
    reached = [(0, 0)]

    @functools.lru_cache(maxsize=None)
    def match(t, pos):
        reached[0] = max(reached[0], (t, pos))
        if t == len(tokens):
            return pos == len(line)
        token = tokens[t]
        if token[0] == "any":
            return any(match(t + 1, p) for p in candidates(t + 1, pos))
        if token[0] == "text":
            if line.startswith(token[1], pos):
                return match(t + 1, pos + len(token[1]))
            same = os.path.commonprefix([token[1], line[pos:pos + len(token[1])]])
            reached[0] = max(reached[0], (t, pos + len(same)))
            return False
        if pos > 0 and (line[pos - 1].isdigit() or line[pos - 1] == "."):
            return False
        found = PRINTED_NUMBER.match(line, pos)
        return bool(found) and number_matches(token[1], found.group()) and match(t + 1, found.end())

    def candidates(t, pos):
        """Where the text after a `…` may start: only where its literal text stands."""
        if t < len(tokens) and tokens[t][0] == "text":
            found = line.find(tokens[t][1], pos)
            while found >= 0:
                yield found
                found = line.find(tokens[t][1], found + 1)
        else:
            yield from range(pos, len(line) + 1)

    return match(0, 0), reached[0][1]


def compare(expected, out, err):
    """None when the printed lines are what the manual shows, else the manual's line (number, text) and
    the printed line (number, text, where it departs) or None."""
    patterns = [None if text == ELLIPSIS else pattern_of(text) for _, text in expected]
    deepest = [-1, None]

    @functools.lru_cache(maxsize=None)
    def shown(i, line):
        return line_matches(patterns[i], line)[0]

    @functools.lru_cache(maxsize=None)
    def match(i, j, k):
        if i > deepest[0]:
            deepest[:] = [i, j]
        if i == len(expected):
            return j == len(out)
        if patterns[i] is None:
            return any(match(i + 1, next_j, k) for next_j in range(j, len(out) + 1))
        if j < len(out) and shown(i, out[j]) and match(i + 1, j + 1, k):
            return True
        return any(shown(i, err[next_k]) and match(i + 1, j, next_k + 1) for next_k in range(k, len(err)))

    if match(0, 0, 0):
        return None
    i, j = deepest
    if i == len(expected):
        return (None, "(nothing more)"), (j + 1, out[j], 0)
    if j == len(out):
        return expected[i], None
    departs = line_matches(patterns[i], out[j])[1] if patterns[i] else 0
    return expected[i], (j + 1, out[j], departs)


def cut(line, width=300):
    return line if len(line) <= width else line[:width] + ELLIPSIS


def lines_of(data):
    return [line.rstrip() for line in data.decode("utf-8", "replace").splitlines()]


def write_xvfb_run(folder, with_xvfb, gui_env):
    """A stand-in for xvfb-run: its options dropped, the command run on a server of its own."""
    script = folder / "xvfb-run"
    script.write_text(
        "#!/bin/sh\n"
        "while [ $# -gt 0 ]; do\n"
        "  case \"$1\" in\n"
        "    -e|-f|-n|-p|-s|-w) shift 2 ;;\n"
        "    -*) shift ;;\n"
        "    *) break ;;\n"
        "  esac\n"
        "done\n"
        f"exec env {' '.join(quote(setting) for setting in gui_env)} {quote(with_xvfb)} \"$@\"\n")
    script.chmod(script.stat().st_mode | stat.S_IXUSR)


def quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


def run(command, previous, folder, env):
    """The command's status and the lines it wrote to stdout and stderr."""
    shell = subprocess.Popen(["sh", "-c", f"(exit {previous}); {command}"], cwd=folder, env=env,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             start_new_session=True)
    try:
        out, err = shell.communicate(timeout=COMMAND_TIMEOUT)
    except subprocess.TimeoutExpired:
        # The shell's children too, so that none keeps the pipes open.
        os.killpg(shell.pid, signal.SIGKILL)
        out, err = shell.communicate()
        err += f"(stopped after {COMMAND_TIMEOUT} s)\n".encode()
    # A signal is the status a shell gives it.
    status = shell.returncode if shell.returncode >= 0 else 128 - shell.returncode
    return status, lines_of(out), lines_of(err)


def main():
    options = argparse.ArgumentParser()
    options.add_argument("--manual", type=Path, required=True)
    options.add_argument("--examples", type=Path, required=True)
    options.add_argument("--host-dir", type=Path, required=True)
    options.add_argument("--work", type=Path, required=True)
    options.add_argument("--xvfb")
    options.add_argument("--gui-env", nargs="*", default=[])
    args = options.parse_args()

    steps = read_manual(args.manual)
    shutil.rmtree(args.work, ignore_errors=True)
    root, config, tools = args.work / "root", args.work / "config", args.work / "bin"
    for folder in (root, config, tools):
        folder.mkdir(parents=True)
    (root / "examples").symlink_to(args.examples.resolve())
    if args.xvfb:
        write_xvfb_run(tools, str(Path(args.xvfb).resolve()), args.gui_env)
    env = dict(os.environ, PLENARO_CONFIG_DIR=str(config),
               PATH=os.pathsep.join([str(tools), str(args.host_dir.resolve()), os.environ.get("PATH", "")]))

    failures = 0
    status = 0
    commands = 0
    for step in steps:
        if step[0] == "file":
            (root / step[1]).write_text(step[2], encoding="utf-8")
            continue
        example = step[1]
        commands += 1
        status, out, err = run(example.command, status, root, env)
        mismatch = compare(example.expected, out, err)
        if mismatch is None and (status == 0 or example.shows_status):
            continue
        failures += 1
        print(f"{args.manual}:{example.line}: the example\n  $ {example.command}")
        if mismatch is None:
            print(f"ended with status {status}; a following `$ echo $?` would show it")
        else:
            (manual_line, manual_text), printed = mismatch
            where = f"line {manual_line}" if manual_line else "after its last line"
            print(f"the manual, {where}:\n  {manual_text}")
            if printed:
                number, text, departs = printed
                print(f"printed, line {number}, departing at character {departs + 1}:\n  {text}")
                if departs > 60:
                    print(f"  there: {text[departs - 40:departs + 80]}")
            else:
                print("printed: no further line on stdout")
        print(f"it printed (status {status}):")
        print("".join(f"  | {cut(line)}\n" for line in out), end="")
        print("".join(f"  stderr | {cut(line)}\n" for line in err), end="")
        print()
    if not commands:
        sys.exit(f"{args.manual}: no ```console example found")
    print(f"{commands} commands of the manual run, {failures} not as the manual shows")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
